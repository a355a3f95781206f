// The power-ups played by taps through the real client against the local server: the fourth
// roll paid with a bonus roll, the fifth roll and the turn reset through their popup, and the
// fourth roll paid by a video of the ads stand-in. Afterwards the bonus rolls the client counts
// are the server's.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game.h"
#include "core/persistent_game_data.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "sdk/local_ads.h"
#include "server/local_server.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/test_run.h"
#include "support/tutorial_steps.h"
#include "ui/popups.h"

namespace {

using match::GameField;
using testing_support::field;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::waitFor;

int bonusRolls() {
    return core::Profile::Instance()->CountPowerUp("bonus_roll");
}

bool reachable(Harness& h, const std::string& path, std::string* why) {
    engine::Node* node = h.app().world().find(path);
    if (node == nullptr) *why = "absent";
    return node != nullptr && h.reachable(*node, why);
}

// Taps a turn button once it can be reached.
void tapWhenReachable(Harness& h, const std::string& path) {
    std::string why;
    ASSERT_TRUE(waitFor(h, 10, [&] { return reachable(h, path, &why); })) << path << ": " << why;
    ASSERT_EQ(h.tap(path), "") << path;
}

// Waits for a roll that was asked for to come back and its dice to settle.
void waitForTheRoll(Harness& h) {
    ASSERT_TRUE(waitFor(h, 10, [] { return !field().isRollInProgress(); }));
    h.wait(0.2);
}

void roll(Harness& h) {
    tapWhenReachable(h, "Roll Button");
    h.wait(0.1);
    waitForTheRoll(h);
}

// Confirms the power-up popup by its Yes Button.
void confirm(Harness& h) {
    ASSERT_TRUE(waitFor(h, 5, [] { return ui::Popups::top() != nullptr; }));
    h.wait(0.6);  // faded in
    engine::Node* yes = ui::Popups::top()->find("Yes Button");
    ASSERT_NE(yes, nullptr);
    ASSERT_EQ(h.tap(yes->path()), "");
    h.wait(0.5);
}

// Writes the dice into the first free category and waits for the player's next turn.
void pickAndWaitForTheNextTurn(Harness& h) {
    GameField& f = field();
    const std::string free = testing_support::firstFreeCategory();
    ASSERT_FALSE(free.empty());
    ASSERT_EQ(h.tap("Table Section/Grid/" + free + "/Player Points"), "");
    h.wait(0.2);
    ASSERT_EQ(h.tap("Play Button"), "");
    ASSERT_TRUE(waitFor(h, 5, [&] { return f.game->userCells.count(free) != 0; }));
    h.wait(2.0);  // the dice fly to the category
    ASSERT_TRUE(waitFor(h, 60, [] {
        GameField& g = field();
        return g.game && g.game->isOurMove() && !g.isGameLoading() && g.game->roll.tries == 0;
    }));
}

// The server's count of the player's bonus rolls.
int serverBonusRolls(const std::string& baseUrl) {
    engine::Json profile = testing_support::serverProfile(baseUrl);
    return profile.get("powerups").get("bonus_roll").getInt("count");
}

TEST(PowerupsPlay, BonusRollFifthRollResetAndVideoRollByTaps) {
    std::filesystem::path dir = testing_support::makeTempDir("vantor-powerups");
    server::Options serverOptions = testing_support::localServerOptions(dir, 11);
    server::LocalServer local(serverOptions);
    ASSERT_TRUE(local.start());

    HarnessOptions options;
    options.server = local.baseUrl();
    options.dataDir = dir / "client";
    Harness h(options);
    ASSERT_TRUE(waitFor(h, 20, testing_support::startedUp));
    testing_support::finishTutorial(h);
    if (HasFatalFailure()) return;
    GameField& f = field();
    ASSERT_TRUE(f.game && f.game->isOurMove());
    const int start = bonusRolls();
    ASSERT_GE(start, 6) << "a new player has bonus rolls for the fourth roll and the power-ups";

    // Three free rolls, then the fourth paid with a bonus roll.
    for (int n = 1; n <= 3 && !HasFatalFailure(); ++n) roll(h);
    ASSERT_EQ(f.game->roll.tries, 3);
    roll(h);
    EXPECT_EQ(f.game->roll.tries, 4);
    EXPECT_EQ(bonusRolls(), start - 1);

    // The fifth roll, with the first die held.
    ASSERT_EQ(h.tap("Dice Place/Die 1"), "");
    const int held = f.game->roll.dice[0];
    tapWhenReachable(h, "Fifth Roll Button");
    confirm(h);
    waitForTheRoll(h);
    EXPECT_EQ(f.game->roll.tries, 5);
    EXPECT_EQ(f.game->roll.dice[0], held);
    EXPECT_EQ(f.game->userFifthRollCount, 1);
    EXPECT_EQ(bonusRolls(), start - 4);

    // The reset throws the turn away: no dice, and the free rolls again.
    tapWhenReachable(h, "Reset Turn Button");
    confirm(h);
    ASSERT_TRUE(waitFor(h, 5, [&] { return f.game->roll.tries == 0; }));
    EXPECT_TRUE(f.game->roll.dice.empty());
    EXPECT_EQ(f.game->userResetTurnCount, 1);
    EXPECT_EQ(bonusRolls(), start - 6);
    EXPECT_EQ(serverBonusRolls(local.baseUrl()), start - 6);
    EXPECT_TRUE(h.get("Your Move Tip").value("shown", false));
    roll(h);
    EXPECT_EQ(f.game->roll.tries, 1);
    EXPECT_EQ(f.game->roll.dice.size(), 5u);

    // Spends the rest on fourth and fifth rolls, turn by turn, so that the video is offered.
    for (int turn = 0; turn < 8 && bonusRolls() > 0; ++turn) {
        while (f.game->roll.tries < 3 && !HasFatalFailure()) roll(h);
        roll(h);
        if (HasFatalFailure()) return;
        if (bonusRolls() >= 3 && f.game->roll.tries == 4 && f.game->userFifthRollCount < 3) {
            tapWhenReachable(h, "Fifth Roll Button");
            confirm(h);
            waitForTheRoll(h);
        }
        pickAndWaitForTheNextTurn(h);
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(bonusRolls(), 0);

    // No bonus roll left: the fourth roll for the stand-in's video, watched to its reward.
    for (int n = 1; n <= 3 && !HasFatalFailure(); ++n) roll(h);
    ASSERT_EQ(f.game->roll.tries, 3);
    tapWhenReachable(h, "Video For BR Button");
    const std::string card = sdk::LocalAds::kCardName;
    ASSERT_TRUE(waitFor(h, 2, [&] { return h.app().world().find(card) != nullptr; }));
    h.wait(sdk::LocalAds::kRewardSeconds + 0.3);
    ASSERT_EQ(h.tap(card + "/" + sdk::LocalAds::kCloseButtonPath), "");
    h.wait(1.5);
    EXPECT_EQ(f.game->roll.tries, 3) << "the roll waits two seconds after the reward";
    ASSERT_TRUE(waitFor(h, 3, [&] { return f.game->roll.tries == 4; }));
    waitForTheRoll(h);
    EXPECT_EQ(f.game->roll.dice.size(), 5u);
    EXPECT_EQ(bonusRolls(), 0);

    EXPECT_EQ(serverBonusRolls(local.baseUrl()), bonusRolls());
    local.stop();
    std::filesystem::remove_all(dir);
}

}  // namespace
