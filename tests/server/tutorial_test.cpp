/*
 * Plays a new player's first game against the server and checks that its dice are scripted: every
 * roll must give exact faces, and the picks must score what the tutorial promises. The rolls build
 * on each other, so their order and the dice named in each matter. A normal match then ends the
 * tutorial.
 */
#include <gtest/gtest.h>

#include "server/probe.h"
#include "server/sandbox.h"
#include "support/log_watch.h"

namespace {

constexpr std::int64_t kStart = 1767225600000;  // 2026-01-01 00:00:00 UTC

// Keeps the order of the answer, so position i is the die that index i names in a roll.
std::vector<int> faces(const engine::Json& answer) {
    std::vector<int> out;
    for (const auto& d : answer.get("dice").items()) out.push_back(d.asInt());
    return out;
}

// The first game deals what the tutorial's steps point at: five of a kind on the first roll;
// in the second turn dice 1, 2 and 4 to hold, then die 3, then a large straight.
TEST(ServerTutorial, ANewPlayerIsDealtTheTutorialGame) {
    testing_support::LogWatch watch;
    server::Sandbox box(std::filesystem::path(VANTOR_TEST_CONTENT_DIR) / "server", 99, kStart);
    server::Probe p(*box.server());
    p.signIn();
    EXPECT_TRUE(p.call("getProfile").get("profile").getBool("isTutorial"));
    auto games = p.call("getGameList").get("games");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games.at(0).getInt("is_tutorial"), 1);
    EXPECT_EQ(games.at(0).getInt("state"), 1);
    EXPECT_EQ(games.at(0).getInt("status"), 1) << "the new player moves first";
    std::string game = std::to_string(games.at(0).getInt64("id"));
    // The indices name the dice to throw, counted from 0 and joined by underscores; the others
    // keep their faces.
    auto roll = [&](const char* indices) {
        return p.call("roll", {{"gameId", game}, {"indices", indices}});
    };

    EXPECT_EQ(faces(roll("0_1_2_3_4")), (std::vector<int>{6, 6, 6, 6, 6}));
    EXPECT_EQ(p.call("pickCell", {{"gameId", game}, {"cellName", "5_of_kind"}}).getInt("score"),
              50);

    // No time has passed and no other call was made, so the rival's move was played as part of the
    // player's pick.
    auto after = p.call("loadGame", {{"gameId", game}}).get("game");
    EXPECT_EQ(after.get("rivalCells").size(), 1u) << "the rival picked at once";
    EXPECT_EQ(after.getInt64("nextTurn"), p.userId());
    EXPECT_TRUE(after.get("rivalCells").has(after.getText("lastMoveCellName")));

    EXPECT_EQ(faces(roll("0_1_2_3_4")), (std::vector<int>{2, 3, 6, 4, 6}));
    // Dice 0, 1 and 3 (2, 3, 4) are held while 2 and 4 are thrown, giving 5 and 1. Throwing die 4
    // again turns the 1 into a 6, which completes 2 to 6, worth 40.
    EXPECT_EQ(faces(roll("2_4")), (std::vector<int>{2, 3, 5, 4, 1}));
    EXPECT_EQ(faces(roll("4")), (std::vector<int>{2, 3, 5, 4, 6}));
    EXPECT_EQ(
        p.call("pickCell", {{"gameId", game}, {"cellName", "large_straight"}}).getInt("score"), 40);
    EXPECT_EQ(p.call("loadGame", {{"gameId", game}}).get("game").get("rivalCells").size(), 2u);

    // The first real game ends the tutorial; its dice are left to chance.
    auto match = p.call("matchGame", {{"powerups", "bonus_roll"}});
    EXPECT_EQ(match.getText("result"), "matched");
    EXPECT_FALSE(p.call("getProfile").get("profile").getBool("isTutorial"));
    auto real =
        p.call("loadGame", {{"gameId", std::to_string(match.getInt64("gameId"))}}).get("game");
    EXPECT_FALSE(real.getBool("isTutorial"));
    box.log().flushTo(engine::log());
}

}  // namespace
