// The match screen's first-frame layout: safe-area insets, the games strip's geometry on phones
// and tablets, the settings button's place, the chat toggle's switch-off, and the empty board
// with its static texts.

#include <cmath>

#include "engine/rect_transform.h"
#include "engine/toggle.h"
#include "layout_fixture.h"
#include "lobby/game_list_script.h"

namespace layout_test {
namespace {

// The script is used without a null check, so the object must exist in the loaded scene and carry
// it. The reference points into the run's scene and must not outlive the run.
lobby::GameListScript& strip(LayoutRun& run) {
    return *run.node("Canvas/Games List").get<lobby::GameListScript>();
}

// With 1.44 pixels to a unit, 144 becomes 144 / 1.44 = 100 at the top and 57.6 becomes 40 at the
// bottom. In the last case 72 gives 50, and the two values of 30 change neither edge.
TEST(SafeAreas, InsetsFollowTheDisplayInCanvasUnits) {
    struct Case {
        engine::Insets pixels;
        float top, bottom;
    };
    // 1080 pixels across a canvas of 750 units: 1.44 pixels a unit.
    for (const Case& c : {Case{{0, 0, 0, 0}, 0, 0}, Case{{144, 57.6f, 0, 0}, 100, 40},
                          Case{{72, 0, 30, 30}, 50, 0}}) {
        LayoutRun run(options(false, core::ReskinVersion::Blue, c.pixels, {1080, 1920}));
        // The platform's shift is read before the layout runs, so the later check measures what
        // the inset added: with a bottom inset of 40 the items rise by 20 and the strip is 340
        // high.
        const float yShift = core::Platform::Instance()->gameList_yShift;
        run.field().processResolution();
        EXPECT_NEAR(run.field().uiSafeTop, c.top, 0.01f);
        EXPECT_NEAR(run.field().uiSafeBottom, c.bottom, 0.01f);
        const engine::RectTransform& root = run.node("GameField").rect();
        // The top inset is a negative offset from the upper edge. The root's lower edge stays at 0
        // even with a bottom inset, since on a phone the strip takes that one.
        EXPECT_NEAR(root.offsetMax().y, -c.top, 0.01f);
        EXPECT_EQ(root.offsetMin().y, 0);
        // The phone's strip grows by the bottom inset; its items rise by half of it.
        EXPECT_NEAR(run.node("Canvas/Games List").rect().size().y, 300 + c.bottom, 0.01f);
        EXPECT_NEAR(strip(run).yShift, yShift + c.bottom * 0.5f, 0.01f);
    }
}

TEST(SafeAreas, PanelsTakeTheInsets) {
    LayoutRun run(options(false, core::ReskinVersion::Blue, {144, 57.6f, 0, 0}, {1080, 1920}));
    // processResolution is not called in this test, so the insets are worked out directly before
    // any panel takes them.
    run.field().calcSafeAreas();
    engine::Node& panel = run.node("Popups Layer");
    run.field().processSafeAreas(&panel, false);
    EXPECT_NEAR(panel.rect().offsetMax().y, -100, 0.01f);
    EXPECT_EQ(panel.rect().offsetMin().y, 0);
    // The second argument decides about the bottom edge: with false only the top moves, with true
    // the lower edge also rises by 40.
    run.field().processSafeAreas(&panel, true);
    EXPECT_NEAR(panel.rect().offsetMin().y, 40, 0.01f);
    EXPECT_EQ(panel.rect().offsetMin().x, 0);
}

// The default run is a phone of 750 by 1334 pixels with no insets, so the strip is 300 high. Its
// hidden place at -305 is therefore 5 units further down than its own height, and its shown place
// is 0.
TEST(StripGeometry, PhoneStripRestsShownAtTheBottom) {
    LayoutRun run;
    run.field().processResolution();
    lobby::GameListScript& s = strip(run);
    const core::Platform& p = *core::Platform::Instance();
    EXPECT_EQ(s.ITEM_WIDTH, p.gameList_itemWidth);
    EXPECT_EQ(s.itemsPageSize, p.gameList_itemsPageSize);
    EXPECT_EQ(s.maxGamesToShow, p.gameList_itemsPageSize);
    EXPECT_EQ(s.yShift4, -56);
    EXPECT_EQ(s.outSize, 80);
    EXPECT_EQ(s.bottomY, -305);
    EXPECT_EQ(s.topY, 0);
    EXPECT_TRUE(s.isShown);
    EXPECT_EQ(run.pos("Canvas/Games List").y, 0);
}

TEST(StripGeometry, TabletStripIsFixedOrWaitsHidden) {
    for (bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "fixed" : "sliding");
        LayoutRun run(options(true));
        // The platform object is shared, and building the run calls Platform::detect. The values
        // are therefore changed after the run exists and before processResolution uses them.
        core::Platform& p = *core::Platform::Instance();
        ASSERT_FALSE(p.IsMobile());
        p.gameList_isFixed = fixed;
        p.gameList_height = 130;
        p.bottomOffset = 0;
        p.screenScale = 1;
        run.field().processResolution();
        lobby::GameListScript& s = strip(run);
        engine::Node& node = run.node("Canvas/Games List");
        EXPECT_EQ(node.rect().size().y, 130);
        // With a scale of 1 and no bottom offset, the upper place equals the height of 130 and the
        // lower one is the offset plus 1. A fixed strip rests at the upper place and a sliding one
        // at the lower.
        EXPECT_EQ(s.topY, 130);
        EXPECT_EQ(s.bottomY, 1);
        EXPECT_EQ(s.outSize, 40);
        EXPECT_EQ(s.yShift4, 18);
        EXPECT_EQ(s.isFixed, fixed);
        EXPECT_EQ(s.isShown, fixed);
        EXPECT_EQ(node.rect().anchoredPosition().y, fixed ? 130 : 1);
        engine::Node* tab = node.childNamed("Tab");
        ASSERT_NE(tab, nullptr);
        // The tab is checked only for a fixed strip, which has to hide it; nothing is required of
        // it for a sliding one.
        if (fixed) {
            EXPECT_FALSE(tab->activeSelf());
        }
        // A screen scale of 1 scales nothing.
        EXPECT_EQ(run.node("GameField").rect().scale().x, 1);
        EXPECT_EQ(node.rect().scale().x, 1);
    }
}

TEST(StripGeometry, TabletScreenScaleScalesTheRootAndTheStrip) {
    LayoutRun run(options(true));
    core::Platform& p = *core::Platform::Instance();
    p.gameList_isFixed = true;
    p.gameList_height = 130;
    p.bottomOffset = 63;
    p.screenScale = 0.5f;
    run.field().processResolution();
    lobby::GameListScript& s = strip(run);
    EXPECT_EQ(run.node("GameField").rect().scale().x, 0.5f);
    EXPECT_EQ(run.node("Canvas/Games List").rect().scale().y, 0.5f);
    // Height and bottom offset are both scaled: 65 + 31.5 = 96.5. The extra 1 in the lower place
    // is not, which gives 31.5 + 1 = 32.5.
    EXPECT_NEAR(s.topY, 130 * 0.5f + 63 * 0.5f, 0.001f);
    EXPECT_NEAR(s.bottomY, 63 * 0.5f + 1, 0.001f);
    // Shown: at its top place, the bottom offset included.
    EXPECT_NEAR(run.pos("Canvas/Games List").y, s.topY, 0.001f);
    // The tab keeps its unscaled place above the strip.
    EXPECT_NEAR(run.node("Canvas/Games List").childNamed("Tab")->rect().anchoredPosition().y, 147,
                0.001f);
}

TEST(Chrome, AClickOnTheFieldSwitchesTheChatToggleOff) {
    LayoutRun run;
    engine::Node& chat = *run.node("Players Section").childNamed("Chat Button");
    chat.setActive(true);
    engine::Toggle& toggle = *chat.get<engine::Toggle>();
    // The toggle starts switched on, so that both the ignored click and the effective one can be
    // seen in its state.
    toggle.setIsOn(true);
    // While a lobby screen covers the match screen the toggle stays as it is.
    engine::Node& root = run.node("GameField");
    root.setActive(false);
    run.field().onClickSomewhereInGameField();
    EXPECT_TRUE(toggle.isOn());
    // The same call is repeated with only the root's state changed, so the difference in the
    // result comes from the root being active.
    root.setActive(true);
    run.field().onClickSomewhereInGameField();
    EXPECT_FALSE(toggle.isOn());
}

// Runs on both scenes, because they are separate documents and each must hold all the objects
// named here. ClearGameField and localizeUI are called directly, as the fixture never runs the
// start-up chain.
TEST(Chrome, FirstFrameEmptiesTheBoardAndWritesTheStaticTexts) {
    for (bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        LayoutRun run(options(tablet));
        run.field().ClearGameField();
        run.field().localizeUI();
        EXPECT_EQ(run.text("Grid/upper_1s/Title").text(), "ONES");
        EXPECT_EQ(run.text("Grid/5_of_kind/Title").text(), "VANTOR");
        // The cell names double as object names under the grid, so a cell missing from either
        // scene fails here too.
        for (const std::string& id : run.field().cellNames) {
            EXPECT_EQ(run.text("Grid/" + id + "/Player Points/Score").text(), "") << id;
            EXPECT_EQ(run.text("Grid/" + id + "/Rival Score").text(), "") << id;
            EXPECT_FALSE(run.node("Grid/" + id).childNamed("Player Bonus")->activeSelf()) << id;
        }
        EXPECT_EQ(run.text("Menu Section/Br Amount").text(), "0");
        EXPECT_EQ(run.text("Menu Section/Ch Amount").text(), "0");
        EXPECT_EQ(run.text("Menu Section/New Game Button/Text").text(), "NEW GAME");
        EXPECT_EQ(run.text("Grid/Upper Subtotal/Title").text(), "UPPER SECTION");
        EXPECT_EQ(run.text("Grid/Bonus/Tip").text(), "+35 AT 63");
        EXPECT_EQ(run.text("Play Button/Text").text(), "PLAY");
        EXPECT_EQ(run.text("Roll Button/Roll Title").text(), "ROLL");
        // The bonus title waits hidden until the roll button stands for a bonus roll.
        engine::Node& bonus = *run.node("Roll Button").childNamed("Bonus Title");
        EXPECT_EQ(bonus.get<engine::Text>()->text(), "BONUS ROLL");
        EXPECT_EQ(run.text("Fifth Roll Button/Text").text(), "Fifth Roll");
        EXPECT_EQ(run.text("Dice Place/Your Move Tip").text(), "YOUR MOVE!");
        EXPECT_EQ(run.text("Effects/Straight Effect/Text").text(), "LARGE STRAIGHT");
    }
}

TEST(Chrome, ZeroShiftsLeaveTheTabletButtonsInPlace) {
    LayoutRun run(options(true));
    // The places are taken before localizeUI runs and compared exactly, so even a small shift
    // would show.
    const engine::Vec2 shop = run.pos("Menu Section/Shop Button");
    const engine::Vec2 promo = run.pos("Menu Section/Promo1");
    const engine::Vec2 tip = run.pos("Grid/Bonus/Tip");
    run.field().localizeUI();
    // The written text shows that localizeUI did reach the button, so an unchanged place is not
    // merely the result of nothing having run.
    EXPECT_EQ(run.text("Menu Section/Shop Button/Text").text(), "SHOP");
    EXPECT_EQ(run.pos("Menu Section/Shop Button").x, shop.x);
    EXPECT_EQ(run.pos("Menu Section/Promo1").x, promo.x);
    EXPECT_EQ(run.pos("Grid/Bonus/Tip").x, tip.x);
}

}  // namespace
}  // namespace layout_test
