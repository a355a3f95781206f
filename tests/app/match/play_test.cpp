// Whole games played by taps through the real client on the simulated clock, against the local
// server: start-up, rolls with held dice, previews, picks, the rival's moves noticed by the poll,
// and the result popup. The totals the screen adds up must be the server's.

#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "core/profile.h"
#include "engine/app.h"
#include "engine/json.h"
#include "engine/node.h"
#include "engine/text.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "server/local_server.h"
#include "server/probe.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/lobby_steps.h"
#include "support/test_run.h"
#include "support/tutorial_steps.h"
#include "ui/popups.h"

namespace {

using match::GameField;
using testing_support::closePopups;
using testing_support::field;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::waitFor;

std::string textAt(Harness& h, const std::string& path) {
    nlohmann::json got = h.get(path);
    return got.value("text", std::string());
}

// One turn on the screen: roll, hold the first die, roll again, choose the first free category,
// write it. Checks that the choice shows the score the server then writes.
void playTurn(Harness& h) {
    GameField& f = field();
    ASSERT_TRUE(f.game && f.game->isOurMove());
    // The dice section fades in over the info strip when the turn comes; on phones the games
    // strip slides down out of its way.
    ASSERT_TRUE(waitFor(h, 10, [&] {
        engine::Node* roll = h.app().world().find("Roll Button");
        return roll != nullptr && h.reachable(*roll);
    }));
    ASSERT_EQ(h.tap("Roll Button"), "");
    ASSERT_TRUE(waitFor(h, 5, [&] { return !f.isRollInProgress(); }));
    ASSERT_EQ(f.game->roll.dice.size(), 5u);
    ASSERT_EQ(h.tap("Dice Place/Die 1"), "");
    EXPECT_EQ(f.getDiceToRollIndices(), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_EQ(h.tap("Roll Button"), "");
    ASSERT_TRUE(waitFor(h, 5, [&] { return !f.isRollInProgress(); }));

    const std::string free = testing_support::firstFreeCategory();
    ASSERT_FALSE(free.empty());
    const std::string cell = "Table Section/Grid/" + free + "/Player Points";
    ASSERT_EQ(h.tap(cell), "");
    h.wait(0.2);
    ASSERT_EQ(f.getSelectedCellName(), free);
    const std::string shown = textAt(h, cell + "/Score");
    EXPECT_EQ(h.get("Play Button").value("interactable", false), true);
    ASSERT_EQ(h.tap("Play Button"), "");
    ASSERT_TRUE(waitFor(h, 5, [&] { return f.game->userCells.count(free) != 0; }));
    const int written = f.game->userCells[free] + f.game->userCellBonuses[free];
    EXPECT_EQ(shown.empty() ? 0 : std::stoi(shown), written) << free;
    h.wait(2.0);  // the dice fly to the category
    ASSERT_EQ(testing_support::followNewGameTip(h), "");
}

// Plays the game on the screen to its end, waiting for the rival between turns.
void playToTheEnd(Harness& h) {
    for (int turn = 0; turn < 13; ++turn) {
        ASSERT_TRUE(waitFor(h, 60,
                            [&] {
                                GameField& f = field();
                                return f.game && (f.game->isOver() ||
                                                  (f.game->isOurMove() && !f.isGameLoading()));
                            }))
            << "turn " << turn;
        if (field().game->isOver()) break;
        playTurn(h);
        if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_TRUE(waitFor(h, 60, [&] { return field().game->isOver(); }));
}

// After the result: the screen's totals are the server's, and the result popup says who won.
void checkResult(Harness& h) {
    GameField& f = field();
    ASSERT_TRUE(waitFor(h, 30, [&] { return ui::Popups::top() != nullptr; }));
    // The rival's last move, when it ended the game, comes with the reload after the result.
    h.wait(3.0);
    ASSERT_FALSE(f.isGameLoading());
    EXPECT_FALSE(f.game->userNeedShowResult);
    EXPECT_EQ(textAt(h, "Players Section/Player Score"), std::to_string(f.game->userSum));
    EXPECT_EQ(textAt(h, "Players Section/Rival Score"), std::to_string(f.game->rivalSum));
    EXPECT_GT(f.game->userSum, 0);
    closePopups(h);
    EXPECT_TRUE(h.get("Info Section").value("shown", false));
    EXPECT_FALSE(h.get("Dice Section").value("shown", true));
}

class PlayAGame : public ::testing::TestWithParam<bool> {};

TEST_P(PlayAGame, FromLaunchToTheResultByTaps) {
    HarnessOptions options;
    options.tablet = GetParam();
    Harness h(options);
    ASSERT_TRUE(waitFor(h, 20, testing_support::startedUp));
    // The scene carries the five effects the sound player finds by name.
    for (const char* sound :
         {"Click sound", "Roll sound", "Vantor sound", "Straight sound", "Collect sound"})
        EXPECT_TRUE(h.get(sound).value("shown", false)) << sound;
    testing_support::finishTutorial(h);
    if (HasFatalFailure()) return;
    playToTheEnd(h);
    if (HasFatalFailure()) return;
    checkResult(h);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, PlayAGame, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "Tablet" : "Phone";
                         });

// The player joins a game that another player opened, so every record the server sends is
// written from the other side; the screen turns it round.
TEST(PlayAGame, AsTheSecondPlayerOfSomeoneElsesGame) {
    std::filesystem::path dir = testing_support::makeTempDir("vantor-rival-side");
    server::Options serverOptions = testing_support::localServerOptions(dir, 7);
    serverOptions.matchWaitSeconds = 3600;
    server::LocalServer local(serverOptions);
    ASSERT_TRUE(local.start());

    server::Probe other(local.baseUrl());
    ASSERT_FALSE(other.signIn().absent());
    // The other player's first game is the tutorial against a server-side rival; a random
    // match then waits for a real opponent.
    engine::Json opened = other.call("matchGame", {{"powerups", "bonus_roll"}});
    ASSERT_FALSE(opened.absent());
    const std::string sharedId = opened.getText("gameId");
    ASSERT_FALSE(sharedId.empty()) << opened.dump();

    HarnessOptions options;
    options.server = local.baseUrl();
    options.dataDir = dir / "client";
    Harness h(options);
    ASSERT_TRUE(waitFor(h, 20, testing_support::startedUp));
    // New Game at the end of the tutorial asks for a random opponent, who is waiting already.
    ASSERT_EQ(testing_support::playTutorialTo(h, 12), "");
    ASSERT_EQ(h.tap("New Game Button"), "");
    ASSERT_TRUE(waitFor(h, 20, [&] {
        return field().game && std::to_string(field().game->id) == sharedId &&
               !ui::Popups::loadingShown();
    }));
    EXPECT_FALSE(field().game->isOurInvitation);

    // The other player plays greedily by the server's own rules: roll once, take the first
    // free category.
    auto otherTurn = [&] {
        engine::Json game = other.call("loadGame", {{"gameId", sharedId}}).get("game");
        if (game.getText("nextTurn") != std::to_string(other.userId())) return;
        other.call("roll", {{"gameId", sharedId}, {"indices", "0_1_2_3_4"}});
        // The record is written from its creator's side, the other player's.
        engine::Json filled = game.get("userId").asText() == std::to_string(other.userId())
                                  ? game.get("userCells")
                                  : game.get("rivalCells");
        for (const std::string& id : field().cellNames)
            if (!filled.has(id)) {
                other.call("pickCell", {{"gameId", sharedId}, {"cellName", id}});
                break;
            }
    };
    for (int round = 0; round < 14 && !field().game->isOver(); ++round) {
        otherTurn();
        ASSERT_TRUE(waitFor(h, 60, [&] {
            GameField& f = field();
            return f.game->isOver() || (f.game->isOurMove() && !f.isGameLoading());
        }));
        if (field().game->isOver()) break;
        playTurn(h);
        if (HasFatalFailure()) return;
    }
    otherTurn();
    ASSERT_TRUE(waitFor(h, 60, [&] { return field().game->isOver(); }));
    checkResult(h);
    if (HasFatalFailure()) return;

    // Two players of the game may play again: the rematch invites the other player.
    ASSERT_TRUE(field().game->rematchAvailable);
    ASSERT_EQ(h.tap("Info Section/Rematch Button"), "");
    ASSERT_TRUE(waitFor(h, 20, [&] {
        return std::to_string(field().game->id) != sharedId && !ui::Popups::loadingShown();
    }));
    EXPECT_EQ(field().game->state, core::Game::STATE_INVITATION);
    EXPECT_TRUE(field().game->isOurInvitation);
    EXPECT_TRUE(h.get("Info Section/Invitation Text").value("shown", false));
    local.stop();
    std::filesystem::remove_all(dir);
}

}  // namespace
