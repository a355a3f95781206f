// The games strip's position: slides to the shown, hidden and deeper hidden heights, the tab's
// label and colour, taps and drags on the tab, and a fixed strip that ignores them.

#include <gtest/gtest.h>

#include "core/config.h"
#include "core/localization.h"
#include "engine/image.h"
#include "engine/tween.h"
#include "strip_fixture.h"

namespace {

using strip_test::StripOptions;
using strip_test::StripRun;

// 0 is the shown height. On a phone, -305 is hidden and -334 is deeper hidden, so a larger y is
// higher up.
float stripY(StripRun& run) {
    return run.strip().node().rect().anchoredPosition().y;
}

std::string tabLabel(StripRun& run) {
    return run.node("Tab/Text").get<engine::Text>()->text();
}

TEST(GameListScript, SlidesEndAtTheirHeightsAndOnlyThenChangeTheFlags) {
    StripRun run;
    run.layOut();
    lobby::GameListScript& strip = run.strip();
    EXPECT_FLOAT_EQ(stripY(run), 0);
    EXPECT_TRUE(strip.isShown);
    EXPECT_EQ(tabLabel(run), core::Loc::str("gameList_hide", true));
    engine::Image& tab = *run.node("Tab").get<engine::Image>();

    // The slide takes 334 / 800, about 0.42 s. The check at 0.2 s therefore falls inside it, and
    // the one at 0.5 s in total comes after its end.
    strip.showHideAnimated(false, true);  // 334 units at 800 a second
    run.seconds(0.2);
    EXPECT_TRUE(strip.isShown);
    EXPECT_LT(stripY(run), 0);
    run.seconds(0.3);
    EXPECT_FLOAT_EQ(stripY(run), -305 - 29);
    EXPECT_FALSE(strip.isShown);
    EXPECT_TRUE(strip.isDeeper);
    EXPECT_EQ(tabLabel(run), core::Loc::str("gameList_games", true));
    EXPECT_EQ(tab.color(), core::rgba(200, 200, 200, 255));

    // Asked again for where it is: nothing moves.
    strip.showHideAnimated(false, true);
    // The tweens are counted before any frame runs, because the height alone could not tell a
    // slide to the same place from no slide at all.
    EXPECT_EQ(engine::Tweens::of(strip.node()).count(), 0u);

    strip.showHideAnimated(true, false);
    run.seconds(0.5);
    EXPECT_FLOAT_EQ(stripY(run), 0);
    EXPECT_TRUE(strip.isShown);
    EXPECT_FALSE(strip.isDeeper);
    EXPECT_EQ(tab.color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(tabLabel(run), core::Loc::str("gameList_hide", true));

    // Turned back halfway, the strip goes where it was last sent.
    strip.showHideAnimated(false, false);
    // Hiding takes 305 / 800, about 0.38 s, so after 0.1 s isShown is still true. The call back
    // must not be dropped because the flag already matches, or the first slide would run on to
    // -305.
    run.seconds(0.1);
    strip.showHideAnimated(true, false);
    run.seconds(0.5);
    EXPECT_FLOAT_EQ(stripY(run), 0);
    EXPECT_TRUE(strip.isShown);

    // At once, without a slide.
    strip.showHide(false, true);
    // No frame has run since the call, so the height and the flag must both change inside showHide
    // itself.
    EXPECT_FLOAT_EQ(stripY(run), -334);
    EXPECT_FALSE(strip.isShown);
    EXPECT_TRUE(run.log().contains("topY = 0"));
}

TEST(GameListScript, ATabletNeverHidesDeeper) {
    StripRun run(StripOptions{true});
    run.layOut();
    run.strip().isFixed = false;  // the tablet lobby opened
    run.strip().showHideAnimated(false, true);
    run.seconds(0.5);
    EXPECT_FLOAT_EQ(stripY(run), 1);
    EXPECT_FALSE(run.strip().isShown);
    // isDeeper records what was asked for even where the strip drops no further, so the flag alone
    // does not prove a lower height.
    EXPECT_TRUE(run.strip().isDeeper);
}

TEST(GameListScript, TheTabSlidesTheStripOnTapsAndLongEnoughDrags) {
    StripRun run;
    run.layOut();
    lobby::GameListScript& strip = run.strip();
    engine::Node& tab = run.node("Tab");
    strip.showHide(false, false);
    run.frames(1);
    ASSERT_FLOAT_EQ(stripY(run), -305);

    run.tap(tab);
    run.seconds(0.5);
    EXPECT_FLOAT_EQ(stripY(run), 0);
    EXPECT_TRUE(strip.isShown);

    // A positive dy pulls up. The cases run in order on one strip, each starting from the state
    // the previous one left, so reordering them changes what they test.
    struct Case {
        const char* what;
        float dy;
        bool shownAfter;
        float yAfter;
    };
    // The toggle distance is a quarter of the 300 high content.
    for (const Case& c : {Case{"short pull down slides back", -60, true, 0},
                          Case{"pull up on a shown strip does nothing", 120, true, 0},
                          Case{"long pull down hides", -150, false, -305},
                          Case{"pull down on a hidden strip does nothing", -120, false, -305},
                          Case{"short pull up slides back", 50, false, -305},
                          Case{"long pull up shows", 200, true, 0}}) {
        // The tab moves with the strip, so the height and the grab point are read afresh for each
        // case.
        const float before = stripY(run);
        const engine::Vec2 from = StripRun::centre(tab);
        run.drag(from, {0, c.dy}, 8, true);
        // Only the -60 case gets here. The distance needed is 300 / 4 = 75, so 60 slides back and
        // 150 hides, while the 120 pulls are long enough and fail only by their direction.
        if (c.dy < 0 && c.shownAfter) {
            EXPECT_LT(stripY(run), before) << c.what;  // it follows the finger
        }
        run.release(from + engine::Vec2{0, c.dy});
        run.seconds(0.6);
        EXPECT_FLOAT_EQ(stripY(run), c.yAfter) << c.what;
        EXPECT_EQ(strip.isShown, c.shownAfter) << c.what;
    }
    EXPECT_TRUE(run.log().contains("_dragDeltaY = "));
}

TEST(GameListScript, AFixedStripIgnoresTheTab) {
    StripRun run;
    run.layOut();
    lobby::GameListScript& strip = run.strip();
    strip.isFixed = true;
    engine::Node& tab = run.node("Tab");
    run.tap(tab);
    run.seconds(0.5);
    // The same 150 pull hides a strip that is not fixed.
    run.drag(StripRun::centre(tab), {0, -150}, 8);
    run.seconds(0.5);
    // Calling the handler directly skips the input path, so the strip itself has to refuse, not
    // just the tab.
    strip.onGamesTabClick({});
    run.seconds(0.5);
    EXPECT_FLOAT_EQ(stripY(run), 0);
    EXPECT_TRUE(strip.isShown);
}

TEST(GameListScript, TheTabIsShownOnlyForAStripThatMoves) {
    StripRun phone;
    phone.strip().Init(false);
    EXPECT_TRUE(phone.node("Tab").activeSelf());
    // Init alone leaves the label of a hidden strip; after layOut a shown phone strip reads
    // gameList_hide.
    EXPECT_EQ(tabLabel(phone), core::Loc::str("gameList_games", true));

    StripRun tablet(StripOptions{true});
    tablet.layOut();
    EXPECT_FALSE(tablet.node("Tab").activeSelf());

    // Restyled editions colour the label.
    StripRun green(StripOptions{false, core::ReskinVersion::Green});
    green.strip().Init(false);
    EXPECT_EQ(green.node("Tab/Text").get<engine::Text>()->color(),
              core::Config::GamesListTabTextColor);
    EXPECT_EQ(green.strip().node().get<engine::Image>()->color(), core::Config::GamesListColor);
}

}  // namespace
