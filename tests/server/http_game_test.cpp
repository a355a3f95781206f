/*
 * Plays against a server started from a new Sandbox and reached over HTTP, by Probe clients or a
 * bare httplib client. A Probe signs in first; a game then runs through matchGame, a roll and a
 * pickCell for each turn, processGameResult and at last rematchGame. Both full-game tests move
 * through playTurn, so they differ in who the rival is and not in how cells are chosen. Where an
 * outcome has to be exact, the test goes round HTTP to box.server() and queues dice or injects
 * faults there.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "server/probe.h"
#include "server/sandbox.h"
#include "server/scoring.h"
#include "support/log_watch.h"

namespace {

// Milliseconds since the Unix epoch; the sandbox's clock starts here.
constexpr std::int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC

using server::Probe;

class ServerOverHttp : public ::testing::Test {
protected:
    testing_support::LogWatch watch;
    server::Sandbox box{std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", 21, kStart};
    server::LocalServer* local = nullptr;

    void SetUp() override {
        local = box.serve();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests use local
        // without a null check of their own.
        ASSERT_NE(local, nullptr);
    }
    // Runs while the members still exist, so watch is alive when the sandbox's log is passed on to
    // the engine's.
    void TearDown() override { box.log().flushTo(engine::log()); }

    // One turn: a roll of all five dice, then the first free category of the board.
    static engine::Json playTurn(Probe& p, const std::string& game) {
        // tries must be 1 here; a larger number would mean that the turn before was not closed by
        // its pick.
        EXPECT_EQ(p.call("roll", {{"gameId", game}, {"indices", "0_1_2_3_4"}}).getInt("tries"), 1);
        auto record = p.call("loadGame", {{"gameId", game}}).get("game");
        // Both players get the same record, so the caller's cells are under userCells only if
        // userId is the caller, and under rivalCells otherwise.
        bool side1 = record.getInt64("userId") == p.userId();
        auto own = record.get(side1 ? "userCells" : "rivalCells");
        // A player who moves only through here fills the board in the order of kCategories: turn 0
        // takes the first category, turn 12 the thirteenth.
        for (auto c : server::kCategories)
            if (!own.has(c))
                return p.call("pickCell", {{"gameId", game}, {"cellName", std::string(c)}});
        // Reached only when no category is free; the callers then miss the score they check for.
        return {};
    }
};

TEST_F(ServerOverHttp, AWholeGameAgainstARivalEndsWithItsRewards) {
    Probe p(local->baseUrl());
    ASSERT_TRUE(p.signIn().has("sessionToken"));
    // Taken before the match, so the experience check at the end spans the whole game.
    auto before = p.call("getProfile").get("profile");
    auto match = p.call("matchGame", {{"powerups", "bonus_roll"}});
    ASSERT_EQ(match.getText("result"), "matched");
    std::string game = std::to_string(match.getInt64("gameId"));

    engine::Json last;
    // The rival answers inside the same pickCell call, so each pass fills one cell on both sides
    // and the thirteenth leaves none free.
    for (int turn = 0; turn < 13; ++turn) {
        last = playTurn(p, game);
        ASSERT_TRUE(last.has("score")) << last.dump();
        EXPECT_EQ(last.getBool("isOver"), turn == 12)
            << "the rival's last pick ends the game at once";
    }
    auto record = p.call("loadGame", {{"gameId", game}}).get("game");
    EXPECT_EQ(record.getInt("state"), 2);
    EXPECT_EQ(record.get("userCells").size(), 13u);
    EXPECT_EQ(record.get("rivalCells").size(), 13u);
    EXPECT_TRUE(record.getBool("userNeedShowResult"));
    EXPECT_TRUE(record.getBool("rematchAvailable"));
    int mine = record.getInt("userSum"), theirs = record.getInt("rivalSum");
    // Worked out from the two sums, as a check on winnerId: equal sums give 0, which stands for a
    // draw and is no player's id.
    std::int64_t winner = mine > theirs   ? p.userId()
                          : mine < theirs ? record.getInt64("rivalId")
                                          : 0;
    EXPECT_EQ(last.getInt64("winnerId"), winner);

    auto result = p.call("processGameResult", {{"gameId", game}}).get("game_result");
    EXPECT_EQ(result.getInt("score"), mine);
    EXPECT_EQ(result.getInt("rivalScore"), theirs);
    // The result is told from the caller's side: 1 is a win, 0 a loss and 2 a draw.
    EXPECT_EQ(result.getInt("result"), winner == 0 ? 2 : winner == p.userId() ? 1 : 0);
    EXPECT_GT(result.getInt("xp"), 0);
    EXPECT_GT(result.getInt("stars"), 0);
    // Compared as text, so the repeated answer must agree in every field and in their order.
    EXPECT_EQ(p.call("processGameResult", {{"gameId", game}}).dump(),
              "{\"game_result\":" + result.dump() + "}")
        << "asked again: the same answer";

    auto after = p.call("getProfile").get("profile");
    // The result was asked for twice above; granting on both calls would raise exp by twice the
    // xp.
    EXPECT_EQ(after.getInt64("exp"), before.getInt64("exp") + result.getInt("xp"))
        << "granted once";
    EXPECT_EQ(after.get("season").get("levels").at(0).getInt("stars"), result.getInt("stars"));
    // One roll in each of 13 turns; rolls of the rival counted here would make the number larger.
    EXPECT_EQ(after.get("stats").get("games").get("standard").getInt("rolls"), 13);
    // Asking for the result cleared this flag, which was still true after the last pick.
    EXPECT_FALSE(p.call("loadGame", {{"gameId", game}}).get("game").getBool("userNeedShowResult"));

    auto rematch = p.call("rematchGame", {{"gameId", game}});
    ASSERT_GT(rematch.getInt64("gameId"), 0);
    // The finished game gives up its rematch once it is used, so the second request is refused.
    EXPECT_FALSE(p.call("loadGame", {{"gameId", game}}).get("game").getBool("rematchAvailable"));
    EXPECT_EQ(p.call("rematchGame", {{"gameId", game}}).getText("error"), "rematch_unavailable");
}

TEST_F(ServerOverHttp, TwoPlayersSeeOneGameFromTheirSides) {
    Probe ann(local->baseUrl()), ben(local->baseUrl());
    ann.signIn();
    ben.signIn();
    // With a friendId the answer is "created" and not "matched": the game is an invitation until
    // the friend accepts it.
    auto invited = ann.call(
        "matchGame", {{"powerups", "bonus_roll"}, {"friendId", std::to_string(ben.userId())}});
    ASSERT_EQ(invited.getText("result"), "created");
    std::string game = std::to_string(invited.getInt64("gameId"));
    ASSERT_TRUE(
        ben.call("processGameInvitation", {{"gameId", game}, {"action", "accept"}}).getBool("res"));

    // Ben, who accepted, moves first; Ann always throws sixes where she can, Ben ones.
    for (int turn = 0; turn < 13; ++turn) {
        // playTurn rolls all five dice once, so each queued set serves one turn; one roll more or
        // less would hand a player the other's dice.
        box.server()->queueDice({1, 1, 1, 1, 1});
        auto b = playTurn(ben, game);
        ASSERT_TRUE(b.has("score")) << b.dump();
        auto seenByAnn = ann.call("loadGame", {{"gameId", game}}).get("game");
        auto seenByBen = ben.call("loadGame", {{"gameId", game}}).get("game");
        EXPECT_EQ(seenByAnn.dump(), seenByBen.dump())
            << "one record, written from the inviter's side";
        EXPECT_EQ(seenByAnn.getInt64("userId"), ann.userId());
        EXPECT_EQ(seenByAnn.getInt64("rivalId"), ben.userId());
        // Ben is the rival side and has just moved: 1 cell after turn 0, 13 after turn 12.
        EXPECT_EQ(seenByAnn.get("rivalCells").size(), static_cast<std::size_t>(turn + 1));
        EXPECT_TRUE(seenByAnn.get("rivalCells").has(seenByAnn.getText("lastMoveCellName")));
        EXPECT_EQ(seenByAnn.getInt64("nextTurn"), ann.userId());

        box.server()->queueDice({6, 6, 6, 6, 6});
        auto a = playTurn(ann, game);
        ASSERT_TRUE(a.has("score")) << a.dump();
        // Ben moves first, so it is Ann's thirteenth pick that fills the board.
        EXPECT_EQ(a.getBool("isOver"), turn == 12);
    }
    auto benResult = ben.call("processGameResult", {{"gameId", game}}).get("game_result");
    auto annResult = ann.call("processGameResult", {{"gameId", game}}).get("game_result");
    EXPECT_EQ(annResult.getInt("result"), 1);
    EXPECT_EQ(benResult.getInt("result"), 0);
    EXPECT_EQ(annResult.getInt("score"), benResult.getInt("rivalScore"));
    // Ann, with sixes in board order: 30 in sixes, 3 and 4 of a kind, the five of a kind, and a
    // chance that a repeated five of a kind raises by 50. Ben, with ones, far less.
    auto record = ann.call("loadGame", {{"gameId", game}}).get("game");
    EXPECT_EQ(record.get("userCells").get("5_of_kind").getInt("score"), 50);
    EXPECT_EQ(record.get("userCells").get("chance").getInt("bonus"), 50);
    // 30 in sixes, 30 each for 3 and 4 of a kind, 50 for the five of a kind and 30 + 50 in chance
    // make 220.
    EXPECT_EQ(record.getInt("userSum"), 220);
    EXPECT_EQ(annResult.getInt("score"), 220);
    // The same cells with ones: 5 + 5 + 5 + 50 + 5 + 50 = 120.
    EXPECT_EQ(benResult.getInt("score"), 120);

    auto rematch = ben.call("rematchGame", {{"gameId", game}});
    std::string next = std::to_string(rematch.getInt64("gameId"));
    auto invitation = ann.call("loadGame", {{"gameId", next}}).get("game");
    EXPECT_EQ(invitation.getInt("state"), 3) << "a rematch between people is an invitation";
    // Whoever asks for the rematch becomes the user side, so the sides are swapped against the
    // first game.
    EXPECT_EQ(invitation.getInt64("userId"), ben.userId());
}

TEST_F(ServerOverHttp, ServesTheConfigurationAndOnlyItsOwnPictures) {
    httplib::Client http(local->baseUrl());
    std::ifstream file(std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server" / "config.json");
    std::stringstream text;
    text << file.rdbuf();
    // The number after the question mark must not change the answer, which is compared with the
    // whole file on disk.
    auto config = http.Get("/config?638712345678901234");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->status, 200);
    EXPECT_EQ(config->body, text.str());

    auto png = http.Get("/avatars/a3.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->status, 200);
    // The eight bytes that open a PNG file show that a picture came back and not just a status of
    // 200.
    EXPECT_EQ(png->body.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(http.Get("/avatars/nobody.png")->status, 404);

    std::string port = std::to_string(local->port());
    struct Case {
        std::string url;
        int status;
    };
    // Pictures under /avatars/ on this server's own port pass, also by the name localhost. A
    // foreign host, another port, a path that climbs out with "..", a page that is no picture and
    // a file scheme are all refused with 403.
    const Case cases[] = {
        {local->baseUrl() + "/avatars/a3.png", 200},
        {"http://localhost:" + port + "/avatars/a5.png", 200},
        {"http://example.com/avatars/a3.png", 403},
        {"http://127.0.0.1:1/avatars/a3.png", 403},
        {local->baseUrl() + "/avatars/../config.png", 403},
        {local->baseUrl() + "/config", 403},
        {"file:///etc/passwd", 403},
    };
    for (const auto& c : cases) {
        auto res =
            http.Get("/image_proxy.php", httplib::Params{{"url", c.url}, {"appId", "1"}}, {});
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status) << c.url;
        if (c.status == 200) {
            EXPECT_EQ(res->body.substr(0, 8), "\x89PNG\r\n\x1a\n") << c.url;
        }
    }
}

TEST_F(ServerOverHttp, TakesFormFieldsAndEscapedValues) {
    Probe p(local->baseUrl());
    p.signIn();
    httplib::Client http(local->baseUrl());
    http.set_url_encode(false);  // the query goes out exactly as the game's client writes it
    // A plus stands for a space and %26 for an ampersand within a value. The query has to be split
    // before its values are decoded, or "a b&c" would end at the b.
    std::string query =
        "/server.php?request=sendSocialInfo&firstName=a+b%26c&sessionToken=" + p.sessionToken() +
        "&requestId=90";
    // Fields of the body count together with those of the query.
    auto res = http.Post(query, "lastName=D%C3%BCrr&avatarUrl=https%3A%2F%2Fpics.example%2F1.png",
                         "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "{\"res\":true}");
    auto profile = p.call("getProfile").get("profile");
    EXPECT_EQ(profile.getText("firstName"), "a b&c");
    EXPECT_EQ(profile.getText("lastName"), "D\xc3\xbcrr");
    EXPECT_EQ(profile.getText("avatarUrl"), "https://pics.example/1.png");
}

TEST_F(ServerOverHttp, InjectedFaultsReachTheClient) {
    Probe p(local->baseUrl());
    p.signIn();
    box.server()->injectFault("getProfile", server::Fault::Refuse);
    EXPECT_EQ(p.call("getProfile").getText("error"), "injected_failure");
    box.server()->injectFault("getProfile", server::Fault::Garbage);
    // A garbage answer does arrive, so delivered() is true and the body is not empty, but no value
    // can be read from it.
    EXPECT_TRUE(p.call("getProfile").absent());
    EXPECT_TRUE(p.delivered());
    EXPECT_FALSE(p.lastBody().empty());
    EXPECT_TRUE(p.call("getProfile").has("profile")) << "faults are used up";

    // A held answer never comes: the command was carried out, and a resend gets its answer.
    std::string game = std::to_string(p.call("getGameList").get("games").at(0).getInt64("id"));
    box.server()->injectFault("roll", server::Fault::Hold);
    // Starts as true, so a false at the end comes from the client thread; it is read only after
    // join().
    bool delivered = true;
    // The call blocks while its answer is held, so it needs a thread of its own while the test
    // waits for the server.
    std::thread client([&] {
        p.call("roll", {{"gameId", game}, {"indices", "0_1_2_3_4"}});
        delivered = p.delivered();
    });
    ASSERT_TRUE(local->waitUntilHeld(1));
    local->releaseHeld();
    client.join();
    EXPECT_FALSE(delivered);
    // Had the resend rolled again, tries would be 2.
    EXPECT_EQ(p.resend().getInt("tries"), 1);
}

}  // namespace
