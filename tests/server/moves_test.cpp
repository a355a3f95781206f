/*
 * Checks the rules of a move with two players in one accepted game and a third who is outside it.
 * SetUp signs all three in, lets Ann invite Ben and has Ben accept, so each test begins with Ben
 * to roll. The helpers act on the id in game, while the balance of bonus rolls and the full state
 * are read back through ordinary commands. The tests cover refused moves, the price and limits of
 * extra rolls and resets, and which games a status request shows.
 */
#include <gtest/gtest.h>

#include "server/probe.h"
#include "server/sandbox.h"
#include "server/scoring.h"
#include "support/log_watch.h"

namespace {

constexpr std::int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC

using server::Fields;
using server::Probe;

// Two people in one game: Ann invited Ben, Ben accepted and moves first.
class ServerMoves : public ::testing::Test {
protected:
    testing_support::LogWatch watch;
    server::Sandbox box{std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", 3, kStart};
    // Cid takes no part in the game, so his calls show what an outsider is told.
    Probe ann{*box.server()}, ben{*box.server()}, cid{*box.server()};
    // roll() and pick() read this at each call, so a test that assigns another id turns both
    // helpers to that game.
    std::string game;

    void SetUp() override {
        ann.signIn();
        ben.signIn();
        cid.signIn();
        auto invited = ann.call(
            "matchGame", {{"powerups", "bonus_roll"}, {"friendId", std::to_string(ben.userId())}});
        // If the invitation fails, the test bodies are skipped, since each of them needs the
        // accepted game.
        ASSERT_EQ(invited.getText("result"), "created");
        game = std::to_string(invited.getInt64("gameId"));
        ASSERT_TRUE(ben.call("processGameInvitation", {{"gameId", game}, {"action", "accept"}})
                        .getBool("res"));
    }
    void TearDown() override { box.log().flushTo(engine::log()); }

    // extra is a copy, so the two fields added here do not reach the caller's list.
    engine::Json roll(Probe& p, const std::string& indices, Fields extra = {}) {
        extra.emplace_back("gameId", game);
        extra.emplace_back("indices", indices);
        return p.call("roll", extra);
    }
    engine::Json pick(Probe& p, const std::string& cell) {
        return p.call("pickCell", {{"gameId", game}, {"cellName", cell}});
    }
    int bonusRolls(Probe& p) {
        return p.call("getProfile")
            .get("profile")
            .get("powerups")
            .get("bonus_roll")
            .getInt("count");
    }
    // Everything a refused move must leave as it was.
    std::string everything() {
        // The game has one record for both sides, so Ann's view is enough for it; the profiles are
        // read for both because a wrong charge could fall on either player.
        return ann.call("loadGame", {{"gameId", game}}).dump() +
               ann.call("getProfile").get("profile").dump() +
               ben.call("getProfile").get("profile").dump();
    }
};

TEST_F(ServerMoves, BadMovesAreRefusedAndChangeNothing) {
    // Each player fills chance and Ben then rolls again. That gives the cases below a filled cell,
    // dice on the table and a clear turn, so a refusal can only come from the reason it names.
    ASSERT_EQ(pick(ben, "chance").getText("error"), "no_dice");
    ASSERT_EQ(roll(ben, "0_1_2_3_4").getInt("tries"), 1);
    ASSERT_TRUE(pick(ben, "chance").has("score"));
    ASSERT_EQ(roll(ann, "0_1_2_3_4").getInt("tries"), 1);
    ASSERT_TRUE(pick(ann, "chance").has("score"));
    ASSERT_EQ(roll(ben, "0_1_2_3_4").getInt("tries"), 1);

    struct Bad {
        Probe* who;
        const char* command;
        Fields params;
        const char* error;
    };
    // The index lists fail for a position past 4, a repeated one, a gap, a trailing separator and
    // no position at all. The game ids fail as text, as a negative number and as a number far
    // beyond the games that exist.
    const Bad cases[] = {
        {&ann, "roll", {{"gameId", game}, {"indices", "0_1"}}, "not_your_turn"},
        {&ann, "pickCell", {{"gameId", game}, {"cellName", "upper_1s"}}, "not_your_turn"},
        {&ann, "resetTurn", {{"gameId", game}}, "not_your_turn"},
        {&cid, "roll", {{"gameId", game}, {"indices", "0_1"}}, "unknown_game"},
        {&cid, "loadGame", {{"gameId", game}}, "unknown_game"},
        {&ben, "pickCell", {{"gameId", game}, {"cellName", "chance"}}, "cell_filled"},
        {&ben, "pickCell", {{"gameId", game}, {"cellName", "yahtzee"}}, "unknown_cell"},
        {&ben, "pickCell", {{"gameId", game}, {"cellName", ""}}, "unknown_cell"},
        {&ben, "roll", {{"gameId", game}, {"indices", "5"}}, "bad_indices"},
        {&ben, "roll", {{"gameId", game}, {"indices", "0_0"}}, "bad_indices"},
        {&ben, "roll", {{"gameId", game}, {"indices", "0__1"}}, "bad_indices"},
        {&ben, "roll", {{"gameId", game}, {"indices", "1_"}}, "bad_indices"},
        {&ben, "roll", {{"gameId", game}, {"indices", ""}}, "bad_indices"},
        {&ben, "roll", {{"gameId", "abc"}, {"indices", "0"}}, "unknown_game"},
        {&ben, "roll", {{"gameId", "-4"}, {"indices", "0"}}, "unknown_game"},
        {&ben, "roll", {{"gameId", game + "0000"}, {"indices", "0"}}, "unknown_game"},
        {&ben, "processGameInvitation", {{"gameId", game}, {"action", "accept"}}, "not_invited"},
        {&ben, "rematchGame", {{"gameId", game}}, "rematch_unavailable"},
        {&ben, "processGameResult", {{"gameId", game}}, "game_not_over"},
    };
    // Taken once, before the loop, so a change made by any case shows up against the same state.
    std::string before = everything();
    for (const auto& c : cases) {
        auto answer = c.who->call(c.command, c.params);
        EXPECT_EQ(answer.getText("error"), c.error) << c.command << " " << answer.dump();
        EXPECT_EQ(everything(), before) << c.command << " changed something";
    }
    // Ben's roll from before the loop still stands, so he can pick without rolling again.
    EXPECT_TRUE(pick(ben, "upper_1s").has("score")) << "the game goes on";
}

TEST_F(ServerMoves, ExtraRollsAndResetsAreChargedAndLimited) {
    // A failed assertion leaves only this lambda, not the test that calls it.
    auto rolls = [&](int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(roll(ben, "0_1_2_3_4").has("tries"));
    };
    rolls(3);
    EXPECT_EQ(roll(ben, "0_1").getText("error"), "bonus_roll_required");
    // The fourth roll costs one bonus roll, so the 10 at the start become 9.
    EXPECT_EQ(roll(ben, "0_1", {{"powerups", "bonus_roll"}}).getInt("tries"), 4);
    EXPECT_EQ(bonusRolls(ben), 9);
    // The fifth costs three, 9 - 3 = 6, and is charged without the powerups field that the fourth
    // needs.
    EXPECT_EQ(roll(ben, "0_1").getInt("tries"), 5) << "the fifth roll";
    EXPECT_EQ(bonusRolls(ben), 6);
    EXPECT_EQ(roll(ben, "0_1").getText("error"), "roll_limit");

    // A reset costs two, 6 - 2 = 4, and gives the turn back its free rolls.
    EXPECT_TRUE(ben.call("resetTurn", {{"gameId", game}}).getBool("res"));
    EXPECT_EQ(bonusRolls(ben), 4);
    auto reset = ben.call("loadGame", {{"gameId", game}}).get("game");
    EXPECT_EQ(reset.get("roll").getInt("try"), 0);
    EXPECT_EQ(reset.get("roll").get("dice").size(), 0u);
    // The sum is checked, so this holds whichever side the reset is booked on.
    EXPECT_EQ(reset.getInt("userResetTurnCount") + reset.getInt("rivalResetTurnCount"), 1);
    // The reset clears the dice but not the count of fifth rolls used in the game.
    EXPECT_EQ(reset.getInt("rivalFifthRollCount"), 1) << "Ben is the invited side";

    rolls(3);
    EXPECT_EQ(roll(ben, "2", {{"powerups", "bonus_roll"}, {"forVideo", "1"}}).getInt("tries"), 4);
    EXPECT_EQ(bonusRolls(ben), 4) << "a video pays the fourth roll";
    // The second reset takes the balance from 4 to 2; a third is refused although those 2 would
    // pay for it.
    EXPECT_TRUE(ben.call("resetTurn", {{"gameId", game}}).getBool("res"));
    EXPECT_EQ(bonusRolls(ben), 2);
    rolls(1);
    EXPECT_EQ(ben.call("resetTurn", {{"gameId", game}}).getText("error"), "reset_limit");
    rolls(2);
    // The fourth roll leaves 2 - 1 = 1, too little for a fifth, and the refused fifth takes
    // nothing.
    EXPECT_EQ(roll(ben, "0", {{"powerups", "bonus_roll"}}).getInt("tries"), 4);
    EXPECT_EQ(roll(ben, "0").getText("error"), "not_enough_bonus_rolls")
        << "one left, three needed";
    EXPECT_EQ(bonusRolls(ben), 1);
}

TEST_F(ServerMoves, FifthRollsAreLimitedPerGame) {
    // Ann plays a server-side rival, who answers every pick at once.
    auto match = ann.call("matchGame", {{"powerups", "bonus_roll"}});
    ASSERT_EQ(match.getText("result"), "matched");
    // From here on the helpers play this game and no longer the one with Ben.
    game = std::to_string(match.getInt64("gameId"));
    for (int turn = 0; turn < 4; ++turn) {
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(roll(ann, "0_1_2_3_4").has("tries"));
        // Paid by video, so the balance goes to fifth rolls alone: 10 - 3 * 3 = 1 after three
        // turns.
        ASSERT_EQ(roll(ann, "0", {{"powerups", "bonus_roll"}, {"forVideo", "1"}}).getInt("tries"),
                  4);
        auto fifth = roll(ann, "0");
        if (turn < 3) {
            ASSERT_EQ(fifth.getInt("tries"), 5) << "turn " << turn;
            // Each turn needs a category that is still free, and the turn number gives a new one.
            ASSERT_TRUE(pick(ann, std::string(server::kCategories[static_cast<std::size_t>(turn)]))
                            .has("score"));
        } else {
            // The one bonus roll left would not pay for a fifth roll either, so this also shows
            // that the limit is reported ahead of the balance.
            EXPECT_EQ(fifth.getText("error"), "fifth_roll_limit");
        }
    }
    EXPECT_EQ(bonusRolls(ann), 1);
}

TEST_F(ServerMoves, StatusesCoverOnlyTheCallersGames) {
    std::string annFirst;
    // Ann has a game besides the one with Ben; its id is needed to ask for two games of hers at
    // once.
    for (const auto& row : ann.call("getGameList").get("games").items())
        if (std::to_string(row.getInt64("id")) != game)
            annFirst = std::to_string(row.getInt64("id"));
    ASSERT_FALSE(annFirst.empty());
    std::string cidFirst =
        std::to_string(cid.call("getGameList").get("games").at(0).getInt64("id"));
    // Cid's game is asked for as well and is left out without an error, while the other two come
    // back in the order asked.
    auto list =
        ann.call("getGameStatusList", {{"gameIdList", game + "," + annFirst + "," + cidFirst}});
    auto infos = list.get("gameInfoList");
    ASSERT_EQ(infos.size(), 2u) << list.dump();
    EXPECT_EQ(std::to_string(infos.at(0).getInt64("id")), game);
    EXPECT_EQ(std::to_string(infos.at(1).getInt64("id")), annFirst);
    EXPECT_EQ(infos.at(0).getInt("state"), 1);
    EXPECT_EQ(infos.at(0).getInt64("nextTurn"), ben.userId());
    // One malformed entry refuses the whole list, whereas an empty list is valid and gives no
    // rows.
    for (const char* bad : {"1,,2", "1,", "x", "-3"})
        EXPECT_EQ(ann.call("getGameStatusList", {{"gameIdList", bad}}).getText("error"),
                  "bad_parameter")
            << bad;
    EXPECT_EQ(ann.call("getGameStatusList", {{"gameIdList", ""}}).get("gameInfoList").size(), 0u);
    // Asked for singly, a game of others is an error and is not passed over as in the list.
    EXPECT_EQ(cid.call("getGameStatus", {{"gameId", game}}).getText("error"), "unknown_game");
}

}  // namespace
