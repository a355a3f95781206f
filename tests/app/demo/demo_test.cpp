// The promotional demo on the real client against the local server that deals its two games: the
// large straight, the chosen five-of-a-kind game with its holds, the lobby and the closing screen,
// with the fingertip on every control as its handler runs. Without the demo switch the same games
// only log their load.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/node.h"
#include "lobby/mobile_new_game_popup.h"
#include "lobby/tablet_new_game_screen.h"
#include "match/game_field.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/log_watch.h"

namespace {

using match::GameField;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::waitFor;

// One device and edition to run the demo on. The name becomes the suffix of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct Case {
    const char* name;
    bool tablet;
    app::EditionId edition;
};

class DemoTest : public ::testing::TestWithParam<Case> {};

// The hook below checks the finger at every tap while the demo plays by itself; the order of taps,
// the log and the final state are compared once the closing screen has gone.
TEST_P(DemoTest, RunsFromTheStraightThroughTheFiveOfAKindToTheClosingScreen) {
    HarnessOptions o;
    o.tablet = GetParam().tablet;
    o.edition = GetParam().edition;
    o.demo = true;
    Harness h(o);
    testing_support::LogWatch log(h.app().log());
    ASSERT_TRUE(waitFor(h, 30, [] { return GameField::getInstance() != nullptr; }));
    GameField& field = *GameField::getInstance();

    std::vector<std::string> taps;
    field.onVideoBotTap = [&](engine::Node& target) {
        // Recorded before the checks, so the count in a failure message starts at 1 and a tap
        // stays in the list even when the assertion below leaves the lambda.
        taps.push_back(target.name());
        // The finger's pivot is its tip.
        engine::Node* finger = field.find("Effects/Video Finger");
        ASSERT_NE(finger, nullptr);
        // The pivot is the origin of the node's local space, so mapping {0, 0} gives the tip on
        // the canvas.
        const engine::Vec2 tip = finger->localToCanvas().apply({0, 0});
        EXPECT_TRUE(target.canvasRect().contains(tip))
            << target.path() << " at tap " << taps.size() << ": the tip is at " << tip.x << ", "
            << tip.y;
        std::string why;
        // Containing the tip is not enough: the control must also be one that a real tap could
        // reach.
        EXPECT_TRUE(h.reachable(target, &why)) << target.path() << ": " << why;
    };

    bool closing = false;
    ASSERT_TRUE(waitFor(h, 120, [&] {
        const bool shown = field.find("For Video Final Screen") != nullptr;
        closing |= shown;
        // True only after the screen has been seen and is gone again. Before it appears closing is
        // still false, so a screen that never comes runs into the timeout.
        return closing && !shown;
    })) << "the closing screen came and went";

    // Three taps finish the straight and the fourth picks the next game. Then come a roll, three
    // holds, a roll, a fourth hold, the last roll and two taps to score and play: 3 + 1 + 1 + 3 +
    // 1 + 1 + 1 + 2 = 13.
    const std::vector<std::string> expected = {
        "Roll Button", "Player Points", "Play Button", "Game Item 22222125", "Roll Button",
        "Die 1",       "Die 2",         "Die 3",       "Roll Button",        "Die 4",
        "Roll Button", "Player Points", "Play Button"};
    EXPECT_EQ(taps, expected);
    EXPECT_TRUE(log.contains("cell = large_straight, score = 40"));
    EXPECT_TRUE(log.contains("cell = 5_of_kind, score = 50"));
    EXPECT_TRUE(log.contains("lsCellObj = Score"));
    EXPECT_TRUE(log.contains("vantorCellObj = Score"));
    EXPECT_TRUE(GetParam().tablet
                    ? lobby::TabletNewGameScreen::IsShown()
                    : lobby::MobileNewGamePopupScript::gameObjectInst() != nullptr &&
                          lobby::MobileNewGamePopupScript::gameObjectInst()->activeInHierarchy())
        << "the demo ends over the new-game lobby";
    // The clock still runs at the demo's own scale at the end; with the switch off it stays at 1.
    EXPECT_EQ(h.app().clock().timeScale(), field.videoBot_timeScale);
}

INSTANTIATE_TEST_SUITE_P(Devices, DemoTest,
                         ::testing::Values(Case{"PhoneBlue", false, app::EditionId::Blue},
                                           Case{"TabletQuillmoor", true,
                                                app::EditionId::Quillmoor}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DemoSwitch, OffTheDemoGamesOnlyLogTheirLoad) {
    HarnessOptions o;
    o.demoGames = true;
    Harness h(o);
    testing_support::LogWatch log(h.app().log());
    // The log line shows that the game was loaded and the switch read as off. Without this wait
    // the absence checks below could pass merely because nothing had happened yet.
    ASSERT_TRUE(waitFor(
        h, 30, [&] { return log.contains("isVideoBotEnabled = false, game.id = 22222126"); }));
    // Leaves the demo time to start wrongly before its traces are looked for.
    h.wait(8);
    EXPECT_FALSE(log.contains("startVideoBot"));
    EXPECT_FALSE(log.contains("Roll Button Click"));
    EXPECT_EQ(GameField::getInstance()->find("Effects/Video Finger"), nullptr);
    EXPECT_EQ(h.app().clock().timeScale(), 1.0f);
}

}  // namespace
