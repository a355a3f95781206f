// The first-game tutorial on the real client against the local server, by taps alone: every step
// in its order, each tip on its control and only that control open to a tap, the overlay after a
// restart at the step the game stands at, and the last tip after the first move of the first
// real game.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/game.h"
#include "core/game.h"
#include "engine/app.h"
#include "engine/node.h"
#include "engine/world.h"
#include "match/game_field.h"
#include "match/tutorial_script.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/lobby_steps.h"
#include "support/test_run.h"
#include "support/tour.h"
#include "support/tutorial_steps.h"
#include "ui/popups.h"

namespace {

using match::GameField;
using testing_support::field;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::tutorialStep;
using testing_support::tutorialTip;
using testing_support::waitFor;

// The control a step's tip points at, and the hot-spot of the tip that lies on it.
struct Target {
    std::string control;
    std::string hotSpot;
};
Target targetOf(int step) {
    switch (step) {
        case 1:
        case 5:
        case 7:
        case 9: return {"Tutorial/Roll Button", "Dummy"};
        case 2: return {"Tutorial/5_of_kind/Player Points", "Dummy"};
        case 3:
        case 11: return {"Tutorial/Play Button", "Dummy"};
        case 6: return {"Tutorial/Die 1", "Die 1 Dummy"};
        case 8: return {"Tutorial/Die 3", "Die Dummy"};
        case 10: return {"Tutorial/large_straight/Player Points", "Dummy"};
        case 12:
        case 13: return {"Tutorial/New Game Button", "New Game Dummy"};
        default: return {};
    }
}

engine::Vec2 centre(const engine::Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The tip of the step is shown over its control, the control is lifted and open to a tap, and
// the dimming takes a tap anywhere else on the board.
void checkStep(Harness& h, int step) {
    SCOPED_TRACE("step " + std::to_string(step));
    Target target = targetOf(step);
    if (target.control.empty()) return;
    engine::World& world = h.app().world();
    // The phone's table scrolls to the row before it is lifted.
    ASSERT_TRUE(waitFor(h, 3, [&] { return world.find(target.control) != nullptr; }))
        << target.control;
    h.frames(2);
    engine::Node* control = world.find(target.control);
    engine::Node* dummy = world.find("Tutorial/" + tutorialTip(step) + "/" + target.hotSpot);
    ASSERT_NE(dummy, nullptr);
    const engine::Vec2 a = centre(dummy->canvasRect());
    const engine::Vec2 b = centre(control->canvasRect());
    EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y), 1.5f) << "the tip is not on its control";
    std::string why;
    EXPECT_TRUE(h.reachable(*control, &why)) << why;
    for (const char* elsewhere : {"Table Section/Grid/chance/Player Points", "Games List"}) {
        engine::Node* other = world.find(elsewhere);
        if (other == nullptr || !other->activeInHierarchy()) continue;
        EXPECT_FALSE(h.reachable(*other)) << elsewhere << " takes a tap";
    }
    // The tip stands up to the tour's look, as every other screen.
    testing_support::Tour tour(h);
    tour.look("tip", world.find("Tutorial"));
    std::string problems;
    for (const std::string& p : tour.problems()) problems += "\n  " + p;
    EXPECT_TRUE(tour.problems().empty()) << problems;
}

// A device and an edition: every edition's overlay is laid over its own screen.
struct Screen {
    bool tablet;
    app::EditionId edition;
};

class Tutorial : public ::testing::TestWithParam<Screen> {};

TEST_P(Tutorial, LeadsANewPlayerThroughEveryStepAndResumesAfterARestart) {
    const std::filesystem::path dir = testing_support::makeTempDir("vantor-tutorial");
    HarnessOptions options;
    options.tablet = GetParam().tablet;
    options.edition = GetParam().edition;
    options.dataDir = dir;
    auto h = std::make_unique<Harness>(options);

    ASSERT_EQ(testing_support::playTutorialTo(*h, 1), "");
    EXPECT_TRUE(field().isTutorial());
    for (int expected : {1, 2, 3}) {
        ASSERT_EQ(tutorialStep(*h), expected);
        checkStep(*h, expected);
        if (HasFatalFailure()) return;
        ASSERT_EQ(testing_support::advanceTutorial(*h), "") << "at step " << expected;
    }
    // Step 4 waits, without a tip, until the rival's move comes with a reload.
    const int waiting = tutorialStep(*h);
    EXPECT_TRUE(waiting == 4 || waiting == 5) << waiting;
    ASSERT_EQ(testing_support::playTutorialTo(*h, 5), "");

    // A restart while the second turn waits for its first roll comes back to the same step.
    h.reset();
    h = std::make_unique<Harness>(options);
    ASSERT_EQ(testing_support::playTutorialTo(*h, 5), "");
    for (int expected = 5; expected <= 12; ++expected) {
        ASSERT_EQ(tutorialStep(*h), expected);
        checkStep(*h, expected);
        if (HasFatalFailure()) return;
        if (expected == 12) break;
        ASSERT_EQ(testing_support::advanceTutorial(*h), "") << expected;
    }
    EXPECT_EQ(field().game->userCells.count("5_of_kind"), 1u);
    EXPECT_EQ(field().game->userCells.count("large_straight"), 1u);

    // The new-game button ends the tutorial game's overlay and opens a real game; its first move
    // brings the last tip, which marks the tutorial finished.
    const int tutorialGame = field().game->id;
    ASSERT_EQ(testing_support::advanceTutorial(*h), "");
    EXPECT_EQ(tutorialStep(*h), 0);
    ASSERT_EQ(testing_support::waitForNewGame(*h, tutorialGame), "");
    EXPECT_FALSE(field().game->isTutorial);
    const int firstReal = field().game->id;
    ASSERT_EQ(h->tap("Roll Button"), "");
    ASSERT_TRUE(waitFor(*h, 10, [&] { return !field().isRollInProgress(); }));
    ASSERT_EQ(h->tap("Table Section/Grid/chance/Player Points"), "");
    ASSERT_EQ(h->tap("Play Button"), "");
    ASSERT_TRUE(waitFor(*h, 10, [&] { return tutorialStep(*h) == 13; }));
    checkStep(*h, 13);
    EXPECT_FALSE(field().isTutorial());
    ASSERT_EQ(testing_support::advanceTutorial(*h), "");
    EXPECT_EQ(tutorialStep(*h), 0);
    // Now that a real game exists, New Game opens the lobby.
    ASSERT_EQ(testing_support::waitForLobby(*h), "");
    ASSERT_EQ(testing_support::startRandomGameInLobby(*h, firstReal), "");
    // Nothing of the overlay stays behind: the dice and the buttons are back in their places.
    engine::World& world = h->app().world();
    EXPECT_EQ(world.find("Tutorial"), nullptr);
    for (const auto& die : field().diceList) {
        ASSERT_TRUE(die);
        EXPECT_EQ(die->parent()->name(), "Dice Place");
    }
    EXPECT_NE(world.find("Menu Section/New Game Button"), nullptr);
    EXPECT_NE(world.find("Table Section/Grid/5_of_kind/Player Points"), nullptr);
    h.reset();
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(DevicesAndEditions, Tutorial,
                         ::testing::Values(Screen{false, app::EditionId::Blue},
                                           Screen{true, app::EditionId::Blue},
                                           Screen{false, app::EditionId::Quillmoor},
                                           Screen{true, app::EditionId::Green}),
                         [](const ::testing::TestParamInfo<Screen>& p) {
                             return std::string(p.param.tablet ? "Tablet" : "Phone") +
                                    app::editionName(p.param.edition);
                         });

}  // namespace
