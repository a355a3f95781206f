#include <gtest/gtest.h>

#include "server/content.h"
#include "server/database.h"
#include "server/probe.h"
#include "server/sandbox.h"
#include "server/schema.h"
#include "server/scoring.h"
#include "server/server_log.h"
#include "support/log_watch.h"

namespace {

constexpr std::int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC

using server::Fields;
using server::Probe;

// Three new players (level 1, 1000 chips each) on a server whose chips matches wait 5 s.
class ServerChips : public ::testing::Test {
protected:
    testing_support::LogWatch watch;
    server::Sandbox box{std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", 6, kStart};
    Probe ann{*box.server()}, ben{*box.server()}, cid{*box.server()};

    void SetUp() override {
        ann.signIn();
        ben.signIn();
        cid.signIn();
    }
    void TearDown() override { box.log().flushTo(engine::log()); }

    std::int64_t chips(Probe& p) { return p.call("getProfile").get("profile").getInt64("chips"); }
    int state(Probe& p, const std::string& game) {
        return p.call("getGameStatus", {{"gameId", game}}).get("gameInfo").getInt("state");
    }
    engine::Json record(Probe& p, const std::string& game) {
        return p.call("loadGame", {{"gameId", game}}).get("game");
    }
    // One turn of the player to move: a throw of those faces written into `cell`.
    void turn(Probe& p, const std::string& game, int face, std::string_view cell) {
        box.server()->queueDice({face, face, face, face, face});
        ASSERT_EQ(p.call("roll", {{"gameId", game}, {"indices", "0_1_2_3_4"}}).getInt("tries"), 1);
        ASSERT_TRUE(
            p.call("pickCell", {{"gameId", game}, {"cellName", std::string(cell)}}).has("score"));
    }
    engine::Json result(Probe& p, const std::string& game) {
        return p.call("processGameResult", {{"gameId", game}}).get("game_result");
    }
};

std::string idOf(const engine::Json& answer) {
    return std::to_string(answer.getInt64("gameId"));
}

// Two players with the same bet are paired at once; the bets of both are taken, the pot of a
// draw goes back to each, and the chips games' short clock runs in the record.
TEST_F(ServerChips, SameBetsArePairedAndADrawReturnsEachBet) {
    auto asked = ann.call("matchGameChips", {{"bet", "100"}});
    ASSERT_EQ(asked.getText("result"), "created") << asked.dump();
    std::string game = idOf(asked);
    EXPECT_EQ(chips(ann), 900);
    EXPECT_EQ(state(ann, game), 0);
    EXPECT_EQ(ann.call("matchGameChips", {{"bet", "100"}}).getText("result"), "already_created");
    EXPECT_EQ(chips(ann), 900) << "asking again takes nothing";

    auto joined = cid.call("matchGameChips", {{"bet", "100"}});
    ASSERT_EQ(joined.getText("result"), "found");
    EXPECT_EQ(idOf(joined), game);
    EXPECT_EQ(chips(cid), 900);
    EXPECT_EQ(state(ann, game), 1);
    EXPECT_EQ(ann.call("cancelMatchGame", {{"gameId", game}}).getText("result"),
              "game_not_matching");
    EXPECT_EQ(chips(ann), 900) << "a matched game keeps its bet";

    auto r = record(ann, game);
    EXPECT_EQ(r.getInt("type"), 2);
    EXPECT_EQ(r.getInt64("bet"), 100);
    EXPECT_EQ(r.getInt64("nextTurn"), cid.userId()) << "the one who joins moves first";
    EXPECT_EQ(r.getText("endTime"), "2026-01-01 00:30:00") << "chipsGameTime is 1800 s";

    for (auto cell : server::kCategories) {
        turn(cid, game, 6, cell);
        turn(ann, game, 6, cell);
    }
    for (Probe* p : {&ann, &cid}) {
        auto res = result(*p, game);
        EXPECT_EQ(res.getInt("result"), 2) << res.dump();
        EXPECT_EQ(res.getInt64("chips"), 100);
        EXPECT_EQ(chips(*p), 1000);
    }
}

// A player who lets the short clock run out loses the pot to the other.
TEST_F(ServerChips, ThePotGoesToTheWinner) {
    std::string game = idOf(ann.call("matchGameChips", {{"bet", "100"}}));
    ASSERT_EQ(cid.call("matchGameChips", {{"bet", "100"}}).getText("result"), "found");
    box.clock().advance(1800 * 1000 + 1000);
    EXPECT_EQ(state(ann, game), 2);
    auto won = result(ann, game);
    auto lost = result(cid, game);
    EXPECT_EQ(won.getInt("result"), 1);
    EXPECT_EQ(won.getInt64("chips"), 200);
    EXPECT_EQ(lost.getInt("result"), 0);
    EXPECT_EQ(lost.getInt64("chips"), 0);
    EXPECT_EQ(chips(ann), 1100);
    EXPECT_EQ(chips(cid), 900);
    EXPECT_EQ(ann.call("getProfile")
                  .get("profile")
                  .get("stats")
                  .get("games")
                  .get("chips")
                  .getInt64("chips"),
              200);
}

// Nobody with the same bet: a server-side rival sits down after the wait; a cancel before that
// gives the bet back.
TEST_F(ServerChips, ARivalSitsDownAfterTheWaitAndACancelReturnsTheBet) {
    std::string cancelled = idOf(ben.call("matchGameChips", {{"bet", "100"}}));
    EXPECT_EQ(chips(ben), 900);
    EXPECT_EQ(ben.call("cancelMatchGame", {{"gameId", cancelled}}).getText("result"), "cancelled");
    EXPECT_EQ(chips(ben), 1000);
    EXPECT_EQ(ben.call("getGameStatus", {{"gameId", cancelled}}).getText("error"), "unknown_game");

    std::string game = idOf(ann.call("matchGameChips", {{"bet", "100"}}));
    box.clock().advance(4000);
    EXPECT_EQ(state(ann, game), 0);
    box.clock().advance(1000);
    EXPECT_EQ(state(ann, game), 1);
    auto r = record(ann, game);
    EXPECT_NE(r.getInt64("rivalId"), 0);
    EXPECT_NE(r.getInt64("rivalId"), ben.userId());
    EXPECT_EQ(r.getInt64("nextTurn"), ann.userId());
    EXPECT_EQ(ann.call("cancelMatchGame", {{"gameId", game}}).getText("result"),
              "game_not_matching");
    EXPECT_EQ(chips(ann), 900);
}

// A refused request takes nothing; the last case runs the player out of chips with games that
// rivals join.
TEST_F(ServerChips, RefusedStakesChangeNothing) {
    struct Case {
        const char* command;
        Fields params;
        const char* error;
    };
    const Case cases[] = {
        {"matchGameChips", {}, "bad_parameter"},
        {"matchGameChips", {{"bet", "-100"}}, "bad_parameter"},
        {"matchGameChips", {{"bet", "150"}}, "unknown_bet"},
        {"matchGameChips", {{"bet", "250"}}, "level_too_low"},
        {"startSingleChipsGame", {{"bet", "100"}}, "bad_parameter"},
        {"startSingleChipsGame", {{"bet", "100"}, {"goalScore", "160"}}, "unknown_goal"},
        {"startSingleChipsGame", {{"bet", "120"}, {"goalScore", "150"}}, "unknown_bet"},
        {"startSingleChipsGame", {{"bet", "250"}, {"goalScore", "150"}}, "level_too_low"},
    };
    std::string before =
        ann.call("getProfile").get("profile").dump() + ann.call("getGameList").get("games").dump();
    for (const auto& c : cases) {
        EXPECT_EQ(ann.call(c.command, c.params).getText("error"), c.error) << c.command;
        EXPECT_EQ(ann.call("getProfile").get("profile").dump() +
                      ann.call("getGameList").get("games").dump(),
                  before)
            << c.command;
    }

    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(ann.call("matchGameChips", {{"bet", "100"}}).getText("result"), "created");
        box.clock().advance(5000);
    }
    EXPECT_EQ(chips(ann), 0);
    EXPECT_EQ(ann.call("matchGameChips", {{"bet", "100"}}).getText("error"), "not_enough_chips");
    EXPECT_EQ(
        ann.call("startSingleChipsGame", {{"bet", "100"}, {"goalScore", "150"}}).getText("error"),
        "not_enough_chips");
    EXPECT_EQ(chips(ann), 0);
}

// A single game is played alone; reaching the goal pays its multiple of the stake, missing it
// keeps the stake, and one runs at a time.
TEST_F(ServerChips, ASingleGamePaysWhenItReachesItsGoal) {
    struct Case {
        int face;
        const char* goal;
        int outcome;
        std::int64_t paid;  // 1.2 and 5.0 times the bet in the configuration
    };
    std::int64_t balance = 1000;
    for (const Case& c : {Case{6, "150", 1, 120}, Case{1, "350", 0, 0}}) {
        auto started = ann.call("startSingleChipsGame", {{"bet", "100"}, {"goalScore", c.goal}});
        ASSERT_EQ(started.getText("result"), "created") << started.dump();
        std::string game = idOf(started);
        EXPECT_EQ(chips(ann), balance - 100);
        auto again = ann.call("startSingleChipsGame", {{"bet", "100"}, {"goalScore", "200"}});
        EXPECT_EQ(again.getText("result"), "already_created");
        EXPECT_EQ(idOf(again), game);
        EXPECT_EQ(chips(ann), balance - 100);

        auto r = record(ann, game);
        EXPECT_EQ(r.getInt("type"), 3);
        EXPECT_EQ(r.getInt64("rivalId"), 0);
        EXPECT_EQ(r.get("singleGameGoal").getInt("goalScore"), std::stoi(c.goal));
        for (auto cell : server::kCategories) turn(ann, game, c.face, cell);

        auto res = result(ann, game);
        EXPECT_EQ(res.getInt("result"), c.outcome) << res.dump();
        EXPECT_EQ(res.getInt64("chips"), c.paid);
        balance += c.paid - 100;
        EXPECT_EQ(chips(ann), balance);
    }
}

// A single game left to run out of time misses its goal.
TEST_F(ServerChips, ASingleGameOutOfTimeIsLost) {
    std::string game =
        idOf(ann.call("startSingleChipsGame", {{"bet", "100"}, {"goalScore", "150"}}));
    box.clock().advance(3LL * 24 * 3600 * 1000 + 1000);
    EXPECT_EQ(state(ann, game), 2);
    auto res = result(ann, game);
    EXPECT_EQ(res.getInt("result"), 0);
    EXPECT_EQ(res.getInt64("chips"), 0);
    // Three days on, the day's first profile also brings the daily bonus of 500 chips.
    EXPECT_EQ(chips(ann), 900 + 500);
}

// A data folder of the first layout gains the stakes' columns and keeps its games.
TEST(ServerSchema, AnOlderLayoutIsBroughtUpToDate) {
    auto dir = std::filesystem::path(testing::TempDir()) / "schema-layout";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string why;
    auto db = server::Database::open(dir / "server.db", &why);
    ASSERT_TRUE(db) << why;
    server::createSchema(*db, kStart);
    db->exec(
        "ALTER TABLE games DROP COLUMN bet; ALTER TABLE games DROP COLUMN goal_score; "
        "INSERT INTO games(state, user1, created) VALUES(1, 1, 0); PRAGMA user_version = 1");
    server::createSchema(*db, kStart);
    auto s = db->prepare("SELECT bet, goal_score FROM games");
    ASSERT_TRUE(s.step());
    EXPECT_EQ(s.integer(0), 0);
    auto version = db->prepare("PRAGMA user_version");
    ASSERT_TRUE(version.step());
    EXPECT_EQ(version.integer(0), 5);
}

// The server-side rivals stand at the levels that their experience makes under the game's own
// configuration, in a new database and after the upgrade of an older one.
TEST(ServerSchema, RivalsHaveTheExperienceOfTheirLevels) {
    auto dir = std::filesystem::path(testing::TempDir()) / "schema-rivals";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    server::ServerLog log([](engine::LogLevel, const std::string&) {});
    auto content =
        server::Content::load(std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", log);
    ASSERT_TRUE(content);
    std::string why;
    auto db = server::Database::open(dir / "server.db", &why);
    ASSERT_TRUE(db) << why;
    server::createSchema(*db, kStart);
    auto check = [&](const char* when) {
        auto s = db->prepare("SELECT first_name, level, exp FROM users WHERE is_bot = 1");
        int rivals = 0;
        while (s.step()) {
            ++rivals;
            EXPECT_EQ(content->rules().levelFor(s.integer(2)), s.integer(1))
                << s.text(0) << " " << when;
        }
        EXPECT_EQ(rivals, 12) << when;
    };
    check("when made");
    // The first layout, with the rivals' old experience.
    db->exec(
        "ALTER TABLE games DROP COLUMN bet; ALTER TABLE games DROP COLUMN goal_score; "
        "UPDATE users SET exp = 1 WHERE is_bot = 1; PRAGMA user_version = 1");
    server::createSchema(*db, kStart);
    check("after the upgrade");
}

}  // namespace
