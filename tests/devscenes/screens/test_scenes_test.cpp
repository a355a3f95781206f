// The test scenes' behaviours: the first-frame logger; the games-list scene, whose sets all draw
// an empty list, by its buttons and for numbers outside the sets; and the statistics panel's two
// buttons against the local server's statistics endpoint, pressed through the real input path.

#include "devscenes/test_scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "lobby/game_list_script.h"
#include "server/stats_endpoint.h"
#include "services/orvane_stats.h"
#include "support/client_steps.h"
#include "support/harness.h"
#include "support/log_watch.h"
#include "support/test_run.h"

namespace {

using devscenes::TestSceneDorvik;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::tapReachable;
using testing_support::waitFor;

// The lines of a run's log that begin with `start`.
class Lines {
public:
    // The callback keeps `this`, so an instance must stay where it was built: a copy would leave
    // the listener writing into the first one. Only lines logged after construction are kept,
    // which makes the place where a test declares its watcher part of what the test checks.
    explicit Lines(std::string start) : start_(std::move(start)) {
        token_ = engine::log().listen([this](engine::LogLevel level, const std::string& line) {
            if (line.starts_with(start_)) seen.push_back({level, line});
        });
    }
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> seen;

private:
    std::string start_;
    // Declared last, so it is destroyed first, while start_ and seen, which the callback uses,
    // still exist.
    std::shared_ptr<void> token_;
};

HarnessOptions sceneRun(const char* scene, bool tablet = false) {
    HarnessOptions o;
    o.scene = scene;
    o.tablet = tablet;
    return o;
}

// The name must match in full. "Forfeit Button Shadow" begins with the right words and still must
// not log.
TEST(TestComponent, LogsOnlyOnItsFirstFrameAndOnlyOnTheForfeitButton) {
    testing_support::TestRun run;
    Lines lines("!!!! TestComponent start");
    for (const char* name : {"Forfeit Button", "Roll Button", "Forfeit Button Shadow"}) {
        auto node = std::make_unique<engine::Node>(name);
        node->add<devscenes::TestComponent>();
        run.world().addRoot(std::move(node));
    }
    // Five frames, so that a component logging on every frame would leave five lines instead of
    // one.
    run.frames(5);
    ASSERT_EQ(lines.seen.size(), 1u);
    EXPECT_EQ(lines.seen[0].text, "!!!! TestComponent start, name = Forfeit Button");
}

TEST(TestSceneDorvik, TheCannedSetsHoldTheirEntriesAndComposeTheirRows) {
    // Indexed by set number: 0 and 6 lie just outside the sets and give an empty list, as -1 does,
    // rather than failing.
    const std::size_t sizes[] = {0, 4, 5, 5, 6, 8, 0};
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(TestSceneDorvik::cannedSet(n).size(), sizes[n]) << n;
    EXPECT_TRUE(TestSceneDorvik::cannedSet(-1).empty());
    for (int n = 1; n <= 5; ++n)
        for (const auto& entry : TestSceneDorvik::cannedSet(n)) {
            auto shown = TestSceneDorvik::shownOf(entry);
            EXPECT_TRUE(shown.date.starts_with("2014-")) << shown.date;
            EXPECT_NE(shown.avatarUrl.find(std::to_string(entry.avatar)), std::string::npos);
            EXPECT_NE(shown.name.find(std::to_string(entry.minutes)), std::string::npos);
        }
    // 90 minutes are counted from midnight on the first of January 2014, which gives 01:30:00.
    EXPECT_EQ(TestSceneDorvik::shownOf({3, 90}).date, "2014-01-01 01:30:00");
}

// The parameter is true for the tablet layout and false for the phone.
class GamesListScene : public ::testing::TestWithParam<bool> {};

TEST_P(GamesListScene, EverySetRedrawsTheListEmpty) {
    Harness h(sceneRun("scenes/dev/games_list.xml", GetParam()));
    // Made after the harness, so the line of the first redraw has already gone by and is not
    // counted.
    Lines tests("Test!");  // from the run's second frame
    h.frames(3);
    auto* scene = h.app().world().findFirst<TestSceneDorvik>();
    ASSERT_NE(scene, nullptr);
    lobby::GameListScript* list = scene->gameList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->node().name(), "Games List");
    EXPECT_FLOAT_EQ(list->node().rect().anchoredPosition().y, TestSceneDorvik::kListY);
    EXPECT_EQ(scene->redraws(), 1);  // set 1, on the first frame

    for (int n = 1; n <= 5; ++n) {
        // An empty answer means the tap went through; any other text says why it did not. The
        // redraw count below relies on every tap landing, so a failed one ends the test.
        ASSERT_EQ(tapReachable(h, "Set " + std::to_string(n) + " Button"), "") << n;
        EXPECT_EQ(scene->redraws(), 1 + n);
        EXPECT_TRUE(list->items().empty()) << n;
    }
    // These numbers have no button to tap, so the scene is called directly. They still redraw the
    // list.
    for (int n : {0, 6}) {
        scene->test(n);
        EXPECT_TRUE(list->items().empty()) << n;
    }
    // One redraw on the first frame, five from the buttons and two from the direct calls.
    EXPECT_EQ(scene->redraws(), 8);
    // One fewer than the redraws, because the watcher missed the first.
    EXPECT_EQ(tests.seen.size(), 7u);
    testing_support::shotIfAsked(h, GetParam() ? "games_list_scene_tablet" : "games_list_scene");
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, GamesListScene, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return p.param ? "Tablet" : "Phone";
                         });

TEST(TestOrvaneStats, ItsTwoButtonsAskTheTimeAndSendTheAppStart) {
    Harness h(sceneRun("scenes/dev/stats.xml"));
    Lines time("Now server time: ");
    Lines refused("Error from server: ");
    h.frames(3);
    auto* panel = h.app().world().findFirst<devscenes::TestOrvaneStats>();
    ASSERT_NE(panel, nullptr);
    services::NV::OrvaneStats* stats = panel->stats();
    ASSERT_NE(stats, nullptr);
    h.wait(1.0);  // the client's own time query at start
    // Counted after the wait, so that the answer to the client's own query is not taken for the
    // answer to the button.
    const std::size_t before = time.seen.size();

    // The buttons are drawn by the GUI pass: "GuiButton0" is "Get Time", "GuiButton1" the other.
    ASSERT_EQ(tapReachable(h, "GuiButton0"), "");
    // An error line ends the wait too, so a refusal fails at once with the server's words and not
    // as a timeout.
    ASSERT_TRUE(waitFor(h, 5, [&] { return time.seen.size() > before || !refused.seen.empty(); }));
    ASSERT_TRUE(refused.seen.empty()) << refused.seen[0].text;
    // What follows the prefix must be a plain number of seconds, since std::stoll throws on
    // anything else.
    const std::string answer =
        time.seen.back().text.substr(std::string("Now server time: ").size());
    EXPECT_NEAR(std::stoll(answer), h.app().clock().wallSeconds(), 5);

    ASSERT_EQ(tapReachable(h, "GuiButton1"), "");
    // The event is in the cache as soon as the button is pressed, before any frame has been run to
    // send it.
    EXPECT_EQ(stats->eventCache().length(), 1);
    const auto statsDir = h.game().options().dataDir / "server";
    ASSERT_TRUE(waitFor(h, 15, [&] { return !server::readStatsRecords(statsDir).empty(); }));
    auto kept = server::readStatsRecords(statsDir);
    // Exactly one record: the event must not be stored twice.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(engine::Json::parse(kept[0])->getText("event_name"), "AppStart");
    // The cache may empty a little after the record appears on the server's side, so this gets a
    // short wait of its own.
    EXPECT_TRUE(waitFor(h, 2, [&] { return stats->eventCache().length() == 0; }));
}

}  // namespace
