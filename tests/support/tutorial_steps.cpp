/*
 * Drives the tutorial overlay by polling. The current step is kept nowhere: it is worked out
 * afresh from the tip that is active under "Tutorial", and each advance taps the control of that
 * step and waits until the answer differs. An advance starts only once no roll, game load or
 * loading popup is in progress. Playing to a step repeats such advances, and finishing the
 * tutorial adds the wait for a real game, its first move and, if the last tip shows, a start from
 * the lobby.
 */
#include "support/tutorial_steps.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/game.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/toggle.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "match/tutorial_script.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/lobby_steps.h"
#include "ui/popups.h"

namespace testing_support {

namespace {

// Indexed by step number, so slot 0 is a filler, and slot 4 is empty because that step has no tip.
// "Submit Tip" stands at both 3 and 11, so the name alone does not identify the step.
constexpr const char* kTips[] = {"",
                                 "Roll Tip 1",
                                 "Pick Cell Tip 1",
                                 "Submit Tip",
                                 "",
                                 "Roll Tip 2",
                                 "Pick Dice Tip 1",
                                 "Roll Tip 3",
                                 "Pick Dice Tip 2",
                                 "Roll Tip 4",
                                 "Pick Cell Tip 2",
                                 "Submit Tip",
                                 "Start New Game Tip",
                                 "Another Game Tip"};

// The match screen, or nullptr while there is none.
match::GameField* screen() {
    return match::GameField::getInstance();
}

// Also checks that a game is set, so a condition may dereference the screen's game after `ready(h)
// &&`.
bool ready(Harness&) {
    match::GameField* f = screen();
    return f != nullptr && f->game != nullptr && !f->isRollInProgress() && !f->isGameLoading() &&
           !ui::Popups::loadingShown();
}

// Holds the die (1 to 5) unless it is held already.
std::string hold(Harness& h, int die) {
    engine::Node* node = h.app().world().find("Tutorial/Die " + std::to_string(die));
    if (node == nullptr) return "die " + std::to_string(die) + " is not lifted";
    auto* toggle = node->get<engine::Toggle>();
    // A tap would switch a held die off again, so one that is on counts as done without a tap.
    if (toggle != nullptr && toggle->isOn()) return {};
    return h.tap(node->path());
}

// A row is lifted once the phone's table has scrolled to it.
std::string chooseRow(Harness& h, const std::string& row) {
    if (!waitFor(h, 3, [&] { return h.app().world().find("Tutorial/" + row) != nullptr; }))
        return row + " was not lifted";
    return h.tap("Tutorial/" + row + "/Player Points");
}

// The active object of that name at or below `node`.
engine::Node* activeNamed(engine::Node* node, std::string_view name) {
    // An inactive node ends the search of its whole branch, so a hidden button is not returned.
    // Null is accepted, so a failed find can be passed straight in.
    if (node == nullptr || !node->activeInHierarchy()) return nullptr;
    if (node->name() == name) return node;
    for (std::size_t i = 0; i < node->childCount(); ++i)
        if (engine::Node* found = activeNamed(node->child(i), name)) return found;
    return nullptr;
}

}  // namespace

std::string tutorialTip(int step) {
    // The range test comes first, as it keeps the index inside the 14 entries.
    return step >= 1 && step <= 13 ? kTips[step] : "";
}

int tutorialStep(Harness& h) {
    match::GameField* f = screen();
    match::TutorialScript* t = f == nullptr ? nullptr : f->tutorial();
    if (t == nullptr) return 0;
    engine::World& world = h.app().world();
    // Runs downwards so that the shared submit tip is met at 11 first, where the check below can
    // turn it into 3. Upwards, step 11 would be reported as 3.
    for (int step = 13; step >= 1; --step) {
        if (kTips[step][0] == '\0') continue;
        engine::Node* tip = world.find(std::string("Tutorial/") + kTips[step]);
        if (tip != nullptr && tip->activeInHierarchy()) {
            // The two submit steps share their tip; the pick before tells them apart.
            if (step == 11 && f->game && f->game->userCells.size() + 1 < 2) return 3;
            // Step 11 gets here once userCells has an entry (1 + 1 is not below 2); an empty list
            // gives 0 + 1 = 1 and has returned 3.
            return step;
        }
    }
    // Any moment with an overlay but no active tip reads as 4.
    return 4;
}

std::string advanceTutorial(Harness& h) {
    if (!waitFor(h, 10, [&] { return ready(h); })) return "the screen is busy";
    // Remembered before the tap, because the wait at the end compares the screen with it.
    const int step = tutorialStep(h);
    std::string error;
    switch (step) {
        case 0: return "no tutorial on the screen";
        case 1:
        case 5:
        case 7:
        case 9: error = h.tap("Tutorial/Roll Button"); break;
        case 2: error = chooseRow(h, "5_of_kind"); break;
        case 3:
        case 11: error = h.tap("Tutorial/Play Button"); break;
        case 4: break;  // the rival moves; the overlay reloads the game
        case 6:
            for (int die : {1, 2, 4}) {
                // Read again before each die: if a hold has moved the tutorial on, the remaining
                // dice belong to another step and must not be tapped.
                if (tutorialStep(h) != 6) break;
                error = hold(h, die);
                if (!error.empty()) break;
                h.frames(2);
            }
            break;
        case 8: error = hold(h, 3); break;
        case 10: error = chooseRow(h, "large_straight"); break;
        case 12:
        case 13: error = h.tap("Tutorial/New Game Button"); break;
        default: return "unknown step " + std::to_string(step);
    }
    if (!error.empty()) return "step " + std::to_string(step) + ": " + error;
    // Step 0 also differs from the old step, so the overlay going away ends the wait as a success.
    if (!waitFor(h, 40, [&] { return ready(h) && tutorialStep(h) != step; }))
        return "the screen stayed at step " + std::to_string(step);
    return {};
}

std::string playTutorialTo(Harness& h, int step) {
    if (!waitFor(h, 30, [&] { return ready(h) && tutorialStep(h) != 0; }))
        return "no tutorial on the screen";
    // From step 1 to step 13 takes at most 12 advances, so 30 rounds are ample, and a tutorial
    // that goes in circles still ends with an error.
    for (int guard = 0; guard < 30; ++guard) {
        const int now = tutorialStep(h);
        if (now == step) return {};
        // With target 6 and the screen at 7, this gives "passed by, at step 7" instead of playing
        // on.
        if (now == 0 || now > step) return "passed by, at step " + std::to_string(now);
        if (std::string error = advanceTutorial(h); !error.empty()) return error;
    }
    return "never reached step " + std::to_string(step);
}

bool declineSignInOffer(Harness& h) {
    engine::Node* layer = h.app().world().find("Canvas/Topmost Layer");
    engine::Node* no = activeNamed(layer, "No Button");
    // An active button that a tap would not reach counts as no offer. The result is true only when
    // the tap itself succeeded.
    if (no == nullptr || !h.reachable(*no)) return false;
    return h.tap(no->path()).empty();
}

std::string waitForNewGame(Harness& h, int previous) {
    bool found = waitFor(h, 30, [&] {
        // Called on every poll because the offer may come up at any moment of the wait; its result
        // does not matter here.
        declineSignInOffer(h);
        match::GameField* f = screen();
        return ready(h) && f->game->id != previous && f->game->isOurMove() &&
               ui::Popups::top() == nullptr;
    });
    return found ? "" : "no new game";
}

void finishTutorial(Harness& h) {
    ASSERT_EQ(playTutorialTo(h, 12), "");
    // Read while the tutorial's game is still on the screen; the wait below needs it to tell the
    // new game from the old.
    const int tutorialGame = screen()->game->id;
    ASSERT_EQ(advanceTutorial(h), "");
    ASSERT_EQ(waitForNewGame(h, tutorialGame), "");
    // The new game the last tip asked for: its first move brings the tip to start another.
    const int firstReal = screen()->game->id;
    rollAndWriteFirstFree(h);
    // A failed ASSERT inside the helper returns only from the helper, so this function has to
    // check and stop by itself.
    if (::testing::Test::HasFatalFailure()) return;
    // The last tip's new game opens the lobby, now that a real game exists.
    if (tutorialStep(h) == 13) {
        ASSERT_EQ(advanceTutorial(h), "");
        ASSERT_EQ(waitForLobby(h), "");
        ASSERT_EQ(startRandomGameInLobby(h, firstReal), "");
    }
    ASSERT_EQ(tutorialStep(h), 0);
}

}  // namespace testing_support
