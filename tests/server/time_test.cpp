/*
 * Moves the box's clock by hand to check what the server does when a limit passes: a turn not
 * played, an invitation not answered, a random match nobody joins. Probes sign in as separate
 * players on one server and call its methods by name; the fixture opens games between them and
 * reads a game back as one player's list shows it. No test waits in real time: the clock jumps to
 * just before or just after a limit, and the next call shows the new state.
 */
#include <gtest/gtest.h>

#include "server/probe.h"
#include "server/sandbox.h"
#include "support/log_watch.h"

namespace {

constexpr std::int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC
// 259,200,000 ms, the limit for both a turn and an invitation in these tests.
constexpr std::int64_t kThreeDays = 3LL * 24 * 3600 * 1000;

using server::Probe;

class ServerTime : public ::testing::Test {
protected:
    testing_support::LogWatch watch;
    server::Sandbox box{std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", 5, kStart};
    // TearDown runs before the members are destroyed, so the box's log can still be read here.
    void TearDown() override { box.log().flushTo(engine::log()); }

    // The friendId makes this an invitation to one player; without it matchGame looks for a random
    // opponent. The id is returned as text because call parameters are strings.
    std::string invite(Probe& from, Probe& to) {
        auto answer = from.call(
            "matchGame", {{"powerups", "bonus_roll"}, {"friendId", std::to_string(to.userId())}});
        return std::to_string(answer.getInt64("gameId"));
    }
    // Asks the server for the list on each call, so the entry reflects the clock as it stands now.
    // A game that is not in this player's list gives an empty Json.
    engine::Json entry(Probe& p, const std::string& game) {
        for (const auto& e : p.call("getGameList").get("games").items())
            if (std::to_string(e.getInt64("id")) == game) return e;
        return {};
    }
};

TEST_F(ServerTime, APlayerWhoLetsTheTurnRunOutLoses) {
    Probe ann(*box.server()), ben(*box.server());
    ann.signIn();
    ben.signIn();
    std::string game = invite(ann, ben);
    ASSERT_TRUE(
        ben.call("processGameInvitation", {{"gameId", game}, {"action", "accept"}}).getBool("res"));

    // Ben is to move once he has accepted. At 259,199,000 ms the game still runs (state 1); 2000
    // ms later, one second past the limit, it is over (state 2) and Ann has won.
    box.clock().advance(kThreeDays - 1000);
    EXPECT_EQ(ann.call("getGameStatus", {{"gameId", game}}).get("gameInfo").getInt("state"), 1);
    box.clock().advance(2000);
    auto info = ann.call("getGameStatus", {{"gameId", game}}).get("gameInfo");
    EXPECT_EQ(info.getInt("state"), 2);
    EXPECT_EQ(info.getInt64("winnerId"), ann.userId());
    // The flag stays set until Ben fetches his result with processGameResult; after that the entry
    // remains in his list with the flag cleared.
    EXPECT_TRUE(entry(ben, game).getBool("show_game_result"));

    auto won = ann.call("processGameResult", {{"gameId", game}}).get("game_result");
    auto lost = ben.call("processGameResult", {{"gameId", game}}).get("game_result");
    EXPECT_EQ(won.getInt("result"), 1);
    EXPECT_EQ(lost.getInt("result"), 0);
    EXPECT_EQ(won.getText("timeout"), "1");
    EXPECT_EQ(lost.getText("timeout"), "1");
    EXPECT_GT(won.getInt("xp"), 0);
    EXPECT_EQ(lost.getInt("xp"), 0) << "running out of time earns nothing";
    EXPECT_FALSE(entry(ben, game).getBool("show_game_result"));
    EXPECT_EQ(entry(ben, game).getInt("result"), 0);
    // Ben's first game against a rival was left on his move too.
    EXPECT_EQ(ben.call("getProfile")
                  .get("profile")
                  .get("stats")
                  .get("games")
                  .get("standard")
                  .getText("lost"),
              "2");
}

TEST_F(ServerTime, AnUnansweredInvitationExpires) {
    Probe ann(*box.server()), cid(*box.server());
    ann.signIn();
    cid.signIn();
    std::string game = invite(ann, cid);
    // State 3 is an open invitation and 5 an expired one. Both players list the same game, and
    // is_our_invitation tells the sender from the receiver.
    EXPECT_EQ(entry(cid, game).getInt("state"), 3);
    EXPECT_FALSE(entry(cid, game).getBool("is_our_invitation"));
    EXPECT_TRUE(entry(ann, game).getBool("is_our_invitation"));
    // While the first invitation is open, a second one to the same friend is refused.
    EXPECT_EQ(ann.call("matchGame",
                       {{"powerups", "bonus_roll"}, {"friendId", std::to_string(cid.userId())}})
                  .getText("result"),
              "user_already_invited");
    box.clock().advance(kThreeDays + 1000);
    EXPECT_EQ(entry(ann, game).getInt("state"), 5);
    EXPECT_EQ(cid.call("processGameInvitation", {{"gameId", game}, {"action", "accept"}})
                  .getText("error"),
              "not_invited");
}

TEST_F(ServerTime, ARandomMatchWaitsForAPlayerThenSeatsARival) {
    // The option is set and the box reopened before the probes are made, because each probe is
    // bound to the server it is given.
    box.options().matchWaitSeconds = 30;
    box.reopen();
    Probe ann(*box.server()), ben(*box.server()), cid(*box.server());
    ann.signIn();
    ben.signIn();
    cid.signIn();
    auto waiting = ann.call("matchGame", {{"powerups", "bonus_roll"}});
    ASSERT_EQ(waiting.getText("result"), "created");
    std::string game = std::to_string(waiting.getInt64("gameId"));
    // The game exists before it has an opponent, so player_id is null until Ben joins.
    EXPECT_TRUE(entry(ann, game).get("player_id").isNull());
    EXPECT_EQ(ann.call("matchGame", {{"powerups", "bonus_roll"}}).getText("result"),
              "already_created");

    auto joined = ben.call("matchGame", {{"powerups", "bonus_roll"}});
    EXPECT_EQ(joined.getText("result"), "matched");
    EXPECT_EQ(std::to_string(joined.getInt64("gameId")), game);
    EXPECT_EQ(entry(ben, game).getInt("status"), 1) << "the one who joins moves first";
    EXPECT_EQ(entry(ann, game).getInt64("player_id"), ben.userId());

    // Ann's game is already full, so Cid finds nobody to join and waits in a new one.
    std::string alone =
        std::to_string(cid.call("matchGame", {{"powerups", "bonus_roll"}}).getInt64("gameId"));
    // At 29 s of the 30 s wait the game is still open (state 0). At 31 s a named rival is seated
    // and the game runs, with Cid to move.
    box.clock().advance(29'000);
    EXPECT_EQ(entry(cid, alone).getInt("state"), 0);
    box.clock().advance(2'000);
    auto seated = entry(cid, alone);
    EXPECT_EQ(seated.getInt("state"), 1);
    EXPECT_EQ(seated.getInt("status"), 1);
    EXPECT_FALSE(seated.getText("name").empty());

    std::string cancelled =
        std::to_string(ann.call("matchGame", {{"powerups", "bonus_roll"}}).getInt64("gameId"));
    EXPECT_EQ(ann.call("cancelMatchGame", {{"gameId", cancelled}}).getText("result"), "cancelled");
    EXPECT_EQ(ann.call("cancelMatchGame", {{"gameId", cancelled}}).getText("result"),
              "game_not_matching");
    // This is Cid's game, and it is already running, so Ann cannot cancel it.
    EXPECT_EQ(ann.call("cancelMatchGame", {{"gameId", alone}}).getText("result"),
              "game_not_matching");
}

}  // namespace
