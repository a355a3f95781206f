// The top counters: bonus rolls, chips and, on tablets, the season pass, filled from the profile
// and laid out side by side from the widths their numbers need.

#include <algorithm>
#include <cmath>

#include "core/utils_format.h"
#include "engine/rect_transform.h"
#include "layout_fixture.h"

namespace layout_test {
namespace {

// The paths begin at "Menu Section", the object whose width the counters are laid out in.
constexpr const char* kBrIcon = "Menu Section/Br Icon";
constexpr const char* kBrAmount = "Menu Section/Br Amount";
constexpr const char* kChIcon = "Menu Section/Ch Icon";
constexpr const char* kChAmount = "Menu Section/Ch Amount";

// Read from the rect at each call, so a test that resizes the menu gets the new width.
float menuWidth(LayoutRun& run) {
    return run.node("Menu Section").rect().size().x;
}

// Depends on the text and font size at the moment of the call, so it has to be asked after the
// counter's text is set.
float needs(LayoutRun& run, const char* path) {
    return run.text(path).preferredWidth();
}

// Changes the shared profile only. The counters on screen keep their old text until
// UpdateTopCounters runs.
void setProfile(int bonusRolls, std::int64_t chips) {
    core::Profile* p = core::Profile::Instance();
    p->powerUps["bonus_roll"] = bonusRolls;
    p->chips = chips;
}

TEST(TopCounters, PhoneKeepsTheSceneLayoutWhileTheNumbersFit) {
    LayoutRun run;
    setProfile(12, 4500);
    // Taken before the update, as the scene's own positions are what the counters are compared
    // with afterwards.
    const engine::Vec2 icon = run.pos(kBrIcon), count = run.pos(kBrAmount);
    const engine::Vec2 chips = run.pos(kChIcon), amount = run.pos(kChAmount);
    run.field().UpdateTopCounters();
    EXPECT_EQ(run.text(kBrAmount).text(), "12");
    EXPECT_EQ(run.text(kChAmount).text(),
              "$ " + core::QX::Utils::GetNumberString(4500, true, 99999));
    // Exact equality, where the other tests allow 0.01: a count that fits must leave these objects
    // unmoved, not place them again at nearly the same spot.
    EXPECT_EQ(run.pos(kBrIcon).x, icon.x);
    EXPECT_EQ(run.pos(kBrAmount).x, count.x);
    EXPECT_EQ(run.pos(kChIcon).x, chips.x);
    EXPECT_EQ(run.pos(kChAmount).x, amount.x);
}

TEST(TopCounters, PhoneGroupEndsTwentyUnitsBeforeTheMenuEndWhenACountOutgrowsItsSlot) {
    LayoutRun run;
    setProfile(12, 4500);
    run.field().UpdateTopCounters();
    // A count wider than its slot of 105.
    run.text(kBrAmount).setText("88 888 888 888");
    // Past 105 the slot no longer holds the text. Were this not so, the layout would stay as the
    // scene has it and the checks below would test the wrong case, hence ASSERT.
    ASSERT_GT(needs(run, kBrAmount), 105);
    // Aligning alone keeps the long text. UpdateTopCounters would write the profile's 12 back over
    // it first.
    run.field().AlignTopCounters();
    const float w = menuWidth(run);
    engine::Node& icon = run.node(kBrIcon);
    engine::Node& count = run.node(kBrAmount);
    engine::Node& chips = run.node(kChIcon);
    engine::Node& amount = run.node(kChAmount);
    // The count starts 5 units inside the icon's right edge: an icon 40 wide with its left edge at
    // 100 puts the count at 135.
    EXPECT_NEAR(leftEdge(count), leftEdge(icon) + icon.rect().size().x - 5, 0.01f);
    // The slot is now the text's width plus 10, so a text of 120 puts the chips icon 130 after the
    // count's left edge.
    EXPECT_NEAR(leftEdge(chips), leftEdge(count) + needs(run, kBrAmount) + 10, 0.01f);
    EXPECT_NEAR(leftEdge(amount), leftEdge(chips) + chips.rect().size().x + 5, 0.01f);
    // The chips amount's text ends 20 units before the menu's end.
    EXPECT_NEAR(leftEdge(amount) + needs(run, kChAmount), w - 20, 0.01f);
    // Every piece stays inside the menu, none over the next.
    EXPECT_LT(leftEdge(count) + needs(run, kBrAmount), leftEdge(chips));
}

TEST(TopCounters, PhoneWithoutChipsTouchesNoChipsObjectAndKeepsTheCountSlot) {
    LayoutRun run;
    // Loaded once the run exists and before any counter is updated, so that both calls below see
    // chips switched off.
    LayoutRun::loadConfig(R"({"globals": {"chipsEnabled": 0}})");
    ASSERT_FALSE(core::Config::IsChipsEnabled());
    setProfile(7, 900);
    // The chips objects' state before the update; they must come through both the update and the
    // alignment as they were.
    const engine::Vec2 chips = run.pos(kChIcon), amount = run.pos(kChAmount);
    const std::string before = run.text(kChAmount).text();
    run.field().UpdateTopCounters();
    EXPECT_EQ(run.text(kChAmount).text(), before);
    run.text(kBrAmount).setText("88 888 888 888");
    run.field().AlignTopCounters();
    EXPECT_EQ(run.pos(kChIcon).x, chips.x);
    EXPECT_EQ(run.pos(kChAmount).x, amount.x);
    engine::Node& icon = run.node(kBrIcon);
    // With no chips to place, the icon and the count's slot alone end 20 units before the menu's
    // end. The slot never falls below 105: a text of 80 gets 105, one of 120 gets 130.
    EXPECT_NEAR(
        leftEdge(icon),
        menuWidth(run) - (icon.rect().size().x + std::max(105.0f, needs(run, kBrAmount) + 10) + 20),
        0.01f);
}

TEST(TopCounters, TabletCentresStarsBonusRollsAndChipsAsOneRow) {
    LayoutRun run(options(true));
    LayoutRun::loadConfig(R"({"season_pass": {"levels": [{}, {}, {}, {}, {}]}})");
    core::Profile* p = core::Profile::Instance();
    setProfile(12345, 4500);
    // Eight levels reached of a list of five: the list's last index shows; more than ten stars
    // show ten.
    p->season = *engine::Json::parse(R"({"levels": [{}, {}, {}, {}, {}, {}, {}, {"stars": 14}]})");
    run.field().UpdateTopCounters();
    // Eight levels reached against five configured is held to the last index, 5 - 1 = 4.
    EXPECT_EQ(run.text("Star Icon/Level").text(), "4");
    // The 14 stars come from the last level in the profile's list.
    EXPECT_EQ(run.text("Menu Section/Star Amount").text(), "10/10");

    const float w = menuWidth(run);
    engine::Node& star = run.node("Menu Section/Star Icon");
    engine::Node& stars = run.node("Menu Section/Star Amount");
    engine::Node& icon = run.node(kBrIcon);
    engine::Node& count = run.node(kBrAmount);
    engine::Node& chips = run.node(kChIcon);
    engine::Node& amount = run.node(kChAmount);
    // A slot is the text plus 10 but at least 75 for stars and 59 for bonus rolls, so a star text
    // of 60 still takes 75.
    const float starSlot = std::max(75.0f, needs(run, "Menu Section/Star Amount") + 10);
    const float countSlot = std::max(59.0f, needs(run, kBrAmount) + 10);
    // The sum holds widths and slots only. The 5-unit shifts after the icons, checked below, are
    // left out, so the row is centred by this total and not by its outermost visible edges.
    const float total = icon.rect().size().x + countSlot + chips.rect().size().x +
                        needs(run, kChAmount) + star.rect().size().x + starSlot;
    // A menu 1000 wide with a total of 600 starts the row at 500 - 300 = 200.
    EXPECT_NEAR(leftEdge(star), w * 0.5f - total * 0.5f, 0.01f);
    EXPECT_NEAR(leftEdge(stars), leftEdge(star) + star.rect().size().x + 5, 0.01f);
    EXPECT_NEAR(leftEdge(icon), leftEdge(stars) + starSlot, 0.01f);
    EXPECT_NEAR(leftEdge(count), leftEdge(icon) + icon.rect().size().x - 5, 0.01f);
    EXPECT_NEAR(leftEdge(chips), leftEdge(count) + countSlot, 0.01f);
    EXPECT_NEAR(leftEdge(amount), leftEdge(chips) + chips.rect().size().x + 5, 0.01f);
}

TEST(TopCounters, TabletLevelTooWideForItsBadgeGetsASmallerFont) {
    LayoutRun run(options(true));
    engine::Text& level = run.text("Star Icon/Level");
    // Fixed at 24 so that the expected size below can be worked out from a known start.
    level.setFontSize(24);
    level.setText("88");
    const float needed = level.preferredWidth();
    ASSERT_GT(needed, 18);
    run.field().AlignTopCounters();
    // The font shrinks in proportion to the 18 units available and is rounded down: a text needing
    // 30 gives 24 * 18 / 30 = 14.4, so 14.
    EXPECT_EQ(level.fontSize(), std::floor(24 * 18 / needed));
    // One that fits keeps its size.
    level.setText("1");
    // This is the size already reduced above. A shorter text does not bring the font back to 24.
    const float size = level.fontSize();
    run.field().AlignTopCounters();
    EXPECT_EQ(level.fontSize(), size);
}

TEST(TopCounters, AMenuWithoutASizeMovesNothing) {
    LayoutRun run;
    engine::RectTransform& menu = run.node("Menu Section").rect();
    // With both anchors on one point the size comes from the size delta alone, so the menu is 0
    // wide.
    menu.setAnchors({0, 1}, {0, 1});
    menu.setSizeDelta({0, 104});
    // A count that would push the group along in a menu with a width, so the zero width is what
    // keeps it still.
    run.text(kBrAmount).setText("88 888 888 888");
    const engine::Vec2 icon = run.pos(kBrIcon), count = run.pos(kBrAmount);
    run.field().AlignTopCounters();
    EXPECT_EQ(run.pos(kBrIcon).x, icon.x);
    EXPECT_EQ(run.pos(kBrAmount).x, count.x);
}

TEST(TopCounters, NothingChangesWhileTheMatchScreenIsCovered) {
    LayoutRun run;
    setProfile(77, 1);
    const std::string before = run.text(kBrAmount).text();
    run.node("GameField").setActive(false);
    run.field().UpdateTopCounters();
    // Shown again before the text is read, because that lookup starts from a name inside this
    // object. An update that got through would read "77".
    run.node("Canvas").childNamed("GameField")->setActive(true);
    EXPECT_EQ(run.text(kBrAmount).text(), before);
}

}  // namespace
}  // namespace layout_test
