// The friend list's stepping by rows with arrow buttons, on the tablet's classic screen with arrows
// added after the first frame (no layout ships them), filled with the panel's thirty made-up
// friends; and the phone panel dropping arrows that its tree has at creation.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "classic_fixture.h"
#include "engine/scroll_view.h"

namespace classic_test {
namespace {

constexpr float kRow = Panel::ITEM_HEIGHT;

TEST(PanelArrows, StepTheListByRowsAndTakeInputOnlyAwayFromTheEnds) {
    ClassicRun r({.tablet = true});
    r.showScreen();
    Panel& panel = r.panel();
    panel.TestFriends();
    r.frames(2);

    // Thirty friends, the most chips first; "User 0" has no level and is invited.
    std::vector<std::string> names = r.rowNames();
    ASSERT_EQ(names.size(), 30u);
    EXPECT_EQ(names.front(), "USER 29");
    EXPECT_EQ(names.back(), "USER 0");
    EXPECT_EQ(r.text("FriendsScroll/Friends List/Invite Friend Item1/Level"), "29 LEVEL");
    EXPECT_EQ(r.text("FriendsScroll/Friends List/Invite Friend Item1/Chips Amount"), "29\u2006000");
    EXPECT_TRUE(r.shown("FriendsScroll/Friends List/Invite Friend Item30/Status"));
    EXPECT_FALSE(r.shown("FriendsScroll/Friends List/Invite Friend Item30/Level"));

    engine::Node& list = *r.at("FriendsScroll/Friends List");
    engine::Node& scroll = *r.at("FriendsScroll");
    auto* view = scroll.get<engine::ScrollView>();
    const float height = scroll.rect().size().y;
    // Two columns: fifteen lines of a row's height (the last without its gap below).
    ASSERT_NEAR(list.rect().size().y, 15 * kRow - 10, 0.5);
    const float end = list.rect().size().y - height;
    ASSERT_GT(end, 3 * kRow);
    auto y = [&] { return list.rect().anchoredPosition().y; };

    engine::Button& top =
        r.addArrow(panel.node(), "Top Arrow Button", {360, 170}, "StandardPanel.ScrollUp");
    engine::Button& bottom =
        r.addArrow(panel.node(), "Bottom Arrow Button", {410, 170}, "StandardPanel.ScrollDown");
    panel.FindArrowButtons();
    r.frames(1);
    EXPECT_FALSE(top.interactable());
    EXPECT_TRUE(bottom.interactable());
    EXPECT_EQ(panel.FirstVisibleRow(), 0);
    const int last = static_cast<int>(std::floor((height - 0.75f * kRow) / kRow));
    EXPECT_EQ(panel.LastVisibleRow(), last);

    // Where the list stands decides the rows in view: a row is the first while a quarter of it
    // shows, the last once three quarters do. Each arrow takes input only more than 30 units
    // away from its end.
    auto standAt = [&](float at) {
        list.rect().setY(at);
        r.frames(1);
    };
    standAt(3 * kRow + 52);
    EXPECT_EQ(panel.FirstVisibleRow(), 3);
    standAt(3 * kRow + 53);
    EXPECT_EQ(panel.FirstVisibleRow(), 4);
    standAt(6 * kRow + 52 - height);
    EXPECT_EQ(panel.LastVisibleRow(), 5);
    standAt(6 * kRow + 53 - height);
    EXPECT_EQ(panel.LastVisibleRow(), 6);
    struct Case {
        float y;
        bool top;
        bool bottom;
    };
    for (const Case& c : {Case{30, false, true}, Case{31, true, true}, Case{end - 31, true, true},
                          Case{end - 30, true, false}, Case{end, true, false}}) {
        SCOPED_TRACE(c.y);
        standAt(c.y);
        EXPECT_EQ(top.interactable(), c.top);
        EXPECT_EQ(bottom.interactable(), c.bottom);
    }
    standAt(0);

    r.tap(top.node());  // at the top already: nothing moves
    r.seconds(0.5);
    EXPECT_EQ(y(), 0);

    // Down: the row below the last in view comes to the bottom, the scroll view off meanwhile.
    const float target = (last + 2) * kRow - height;
    r.tap(bottom.node());
    EXPECT_FALSE(view->enabled());
    EXPECT_GT(y(), 0);
    EXPECT_LT(y(), target);
    r.seconds(0.1);
    EXPECT_TRUE(view->enabled());
    EXPECT_NEAR(y(), target, 0.5);
    EXPECT_EQ(panel.LastVisibleRow(), last + 1);
    EXPECT_TRUE(top.interactable());

    // On to the end, one row a tap; there the arrow down takes no more input.
    float before = y();
    int taps = 0;
    while (bottom.interactable() && taps++ < 20) {
        r.tap(bottom.node());
        r.seconds(0.1);
        EXPECT_GT(y(), before);
        EXPECT_LE(y() - before, kRow + 0.5);
        before = y();
    }
    EXPECT_NEAR(y(), end, 0.5);
    EXPECT_FALSE(bottom.interactable());
    r.tap(bottom.node());
    r.seconds(0.1);
    EXPECT_NEAR(y(), end, 0.5);

    // Up: the row above the first in view comes to the top.
    const int first = panel.FirstVisibleRow();
    r.tap(top.node());
    r.seconds(0.1);
    EXPECT_NEAR(y(), (first - 1) * kRow, 0.5);
    EXPECT_EQ(panel.FirstVisibleRow(), first - 1);

    // A step asked during another goes on from where that one got to: the list ends on a row,
    // two rows up at least. The scroll view is back on and a drag moves the list.
    before = y();
    r.tap(top.node(), 0);
    EXPECT_LT(y(), before);
    EXPECT_GT(y(), before - kRow);
    r.tap(top.node(), 0);
    r.seconds(0.1);
    EXPECT_NEAR(y(), before - 2 * kRow, 0.5);
    EXPECT_TRUE(view->enabled());
    before = y();
    r.drag(*panel.items()[2 * (panel.FirstVisibleRow() + 1)].get(), -150);
    r.seconds(1);
    EXPECT_LT(y(), before - 50);
}

TEST(PanelArrows, ThePanelHidesArrowsItIsMadeWith) {
    ClassicRun r;
    r.social().friends = engine::Json::array();
    std::vector<engine::Node*> arrows;
    r.makePanel([&](engine::Node& tree) {
        arrows.push_back(
            &r.addArrow(tree, "Top Arrow Button", {300, 0}, "StandardPanel.ScrollUp").node());
        arrows.push_back(
            &r.addArrow(tree, "Bottom Arrow Button", {300, -60}, "StandardPanel.ScrollDown")
                 .node());
    });
    r.frames(1);
    for (engine::Node* arrow : arrows) EXPECT_FALSE(arrow->activeInHierarchy()) << arrow->name();
}

}  // namespace
}  // namespace classic_test
