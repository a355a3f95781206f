/*
 * Checks where the grid and linear layouts put their children and how large they make themselves.
 * Each test builds a parent and children with the shared Rig, sets the layout up, runs a frame so
 * that it takes effect, then compares the children's positions through corners(). The grid cases
 * come from a table, while the other tests change one layout step by step, so each later
 * expectation depends on the state left by the steps before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/grid_layout.h"
#include "engine/layout_group.h"
#include "widget_rig.h"

namespace widgets_test {
namespace {

using engine::Alignment;
using engine::GridLayout;
using engine::Node;
using engine::Vec2;

// Where each child's top-left corner sits, measured from its parent's top-left (y down).
std::vector<Vec2> corners(const Node& parent) {
    // Canvas y runs upwards, so the distance down is the difference of the two top edges. A parent
    // at y 30 with height 300 has its top at 330, and a cell whose top is at 325 gives 5.
    engine::Rect p = parent.canvasRect();
    std::vector<Vec2> out;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        const Node* c = parent.child(i);
        // Inactive children are left out, so an index in the result can differ from the child
        // index.
        if (!c->activeSelf()) continue;
        engine::Rect r = c->canvasRect();
        out.push_back({r.x - p.x, p.yMax() - r.yMax()});
    }
    return out;
}

TEST(GridLayout, PlacesCellsByCornerAxisConstraintAndAlignment) {
    using C = GridLayout::Corner;
    using A = GridLayout::Axis;
    using K = GridLayout::Constraint;
    // One grid set-up and the corners it must give, listed in child order and not in reading
    // order. A start corner on the right or at the bottom therefore shows up as a list that begins
    // away from the upper left.
    struct Case {
        const char* name;
        C corner;
        A axis;
        K constraint;
        // The flexible cases pass 1 and still get several cells a row, so the count matters just
        // for the fixed constraints.
        int count;
        Alignment align;
        int children;
        std::vector<Vec2> expected;
    };
    // A 400 x 300 grid, cells of 100 x 50, spacing 10, padding 5 on the left and the top.
    const Case cases[] = {
        {"rows from the upper left",
         C::UpperLeft,
         A::Horizontal,
         K::Flexible,
         1,
         Alignment::UpperLeft,
         5,
         {{5, 5}, {115, 5}, {225, 5}, {5, 65}, {115, 65}}},
        {"rows from the upper right",
         C::UpperRight,
         A::Horizontal,
         K::Flexible,
         1,
         Alignment::UpperLeft,
         5,
         {{225, 5}, {115, 5}, {5, 5}, {225, 65}, {115, 65}}},
        {"rows from the lower left",
         C::LowerLeft,
         A::Horizontal,
         K::Flexible,
         1,
         Alignment::UpperLeft,
         5,
         {{5, 65}, {115, 65}, {225, 65}, {5, 5}, {115, 5}}},
        {"columns first",
         C::UpperLeft,
         A::Vertical,
         K::Flexible,
         1,
         Alignment::UpperLeft,
         5,
         {{5, 5}, {5, 65}, {5, 125}, {5, 185}, {5, 245}}},
        {"two columns",
         C::UpperLeft,
         A::Horizontal,
         K::FixedColumnCount,
         2,
         Alignment::UpperLeft,
         5,
         {{5, 5}, {115, 5}, {5, 65}, {115, 65}, {5, 125}}},
        {"two rows, columns first",
         C::UpperLeft,
         A::Vertical,
         K::FixedRowCount,
         2,
         Alignment::UpperLeft,
         5,
         {{5, 5}, {5, 65}, {115, 5}, {115, 65}, {225, 5}}},
        {"centred block",
         C::UpperLeft,
         A::Horizontal,
         K::FixedColumnCount,
         2,
         Alignment::MiddleCenter,
         3,
         {{97.5f, 97.5f}, {207.5f, 97.5f}, {97.5f, 157.5f}}},
        {"lower right block",
         C::UpperLeft,
         A::Horizontal,
         K::Flexible,
         1,
         Alignment::LowerRight,
         2,
         {{190, 250}, {300, 250}}},
    };
    // Three columns fit across, as 5 + 3 * 100 + 2 * 10 = 325 and a fourth would need 435 of the
    // 400. Five rows fit down, as 5 + 5 * 50 + 4 * 10 = 295 of the 300. Alignment moves the whole
    // block within the padded area: two columns are 210 wide, which leaves 395 - 210 = 185, so
    // centring starts them at 5 + 92.5 = 97.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        Node* grid = rig.box(nullptr, "Grid", {20, 30, 400, 300});
        auto* layout = grid->add<GridLayout>();
        layout->setCellSize({100, 50});
        layout->setSpacing({10, 10});
        layout->setPadding({5, 0, 5, 0});
        layout->setStartCorner(c.corner);
        layout->setStartAxis(c.axis);
        layout->setConstraint(c.constraint, c.count);
        layout->setChildAlignment(c.align);
        for (int i = 0; i < c.children; ++i) rig.box(grid, "Cell", {0, 0, 10, 10});
        rig.frame();
        EXPECT_EQ(corners(*grid), c.expected);
        // The cell size replaces the 10 x 10 the child was made with.
        EXPECT_EQ(grid->child(0)->rect().size(), (Vec2{100, 50}));
    }
}

TEST(GridLayout, RelaysOutWhenChildrenChangeAndFitsItsHeight) {
    Rig rig;
    Node* content = rig.box(nullptr, "Content", {0, 0, 320, 10});
    content->rect().setPivot({0, 1});  // grows downwards from its top edge
    content->rect().setAnchoredPosition({0, 1000});
    auto* layout = content->add<GridLayout>();
    layout->setCellSize({100, 100});
    layout->setFit(false, true);
    for (int i = 0; i < 4; ++i) rig.box(content, "Cell", {});
    rig.frame();
    // Four cells make two rows of 100.
    EXPECT_FLOAT_EQ(content->rect().size().y, 200);  // three a row in 320
    EXPECT_FLOAT_EQ(content->canvasRect().yMax(), 1000);

    // An inactive child gives up its cell: the other three close the gap and fit one row.
    content->child(0)->setActive(false);
    rig.frame();
    EXPECT_EQ(corners(*content), (std::vector<Vec2>{{0, 0}, {100, 0}, {200, 0}}));
    EXPECT_FLOAT_EQ(content->rect().size().y, 100);

    content->child(0)->setActive(true);
    rig.box(content, "Cell", {});
    // Four cells plus the new one less this one leaves four, so a second row is needed again.
    content->child(1)->destroy();
    rig.frame();
    EXPECT_EQ(corners(*content), (std::vector<Vec2>{{0, 0}, {100, 0}, {200, 0}, {0, 100}}));

    // Just the width changes. The height is passed back as it was, since the fit owns it, and the
    // frame brings it down to 100 once four cells fit in 420.
    content->rect().setSizeDelta({420, content->rect().sizeDelta().y});  // a wider rectangle
    rig.frame();
    EXPECT_EQ(corners(*content), (std::vector<Vec2>{{0, 0}, {100, 0}, {200, 0}, {300, 0}}));
    EXPECT_FLOAT_EQ(content->rect().size().y, 100);

    // layoutNow() places a child added in the same frame.
    rig.box(content, "Cell", {});
    layout->layoutNow();
    EXPECT_EQ(corners(*content).back(), (Vec2{0, 100}));
}

TEST(LinearLayout, RowsAndColumnsWithSpacingAlignmentAndFit) {
    Rig rig;
    Node* column = rig.box(nullptr, "Column", {0, 0, 300, 500});
    auto* vertical = column->add<engine::VerticalLayout>();
    vertical->setSpacing(10);
    vertical->setPadding({20, 20, 5, 5});
    vertical->setChildAlignment(Alignment::UpperCenter);
    for (float h : {50.0f, 80.0f, 30.0f}) rig.box(column, "Item", {0, 0, 100, h});
    rig.frame();
    // Across, 300 less 40 of padding leaves 260, so an item of 100 starts at 20 + 80 = 100. Down,
    // each item starts after the one before it plus the spacing: 5, 5 + 50 + 10 = 65, 65 + 80 + 10
    // = 155.
    EXPECT_EQ(corners(*column), (std::vector<Vec2>{{100, 5}, {100, 65}, {100, 155}}));

    vertical->setControlCrossSize(true);
    vertical->setFit(false, true);
    rig.frame();
    // The width fills the padded 260 while the height along the column stays the item's own.
    EXPECT_EQ(column->child(1)->rect().size(), (Vec2{260, 80}));
    EXPECT_FLOAT_EQ(column->rect().size().y, 5 + 50 + 10 + 80 + 10 + 30 + 5);

    Node* row = rig.box(nullptr, "Row", {0, 600, 500, 100});
    auto* horizontal = row->add<engine::HorizontalLayout>();
    horizontal->setSpacing(20);
    horizontal->setChildAlignment(Alignment::MiddleRight);
    for (float w : {60.0f, 100.0f}) rig.box(row, "Item", {0, 0, w, 40});
    rig.frame();
    // The items take 60 + 20 + 100 = 180, so right alignment starts them at 500 - 180 = 320. Each
    // is centred in the height at (100 - 40) / 2 = 30.
    EXPECT_EQ(corners(*row), (std::vector<Vec2>{{320, 30}, {400, 30}}));
    horizontal->setFit(true, false);
    rig.frame();
    EXPECT_FLOAT_EQ(row->rect().size().x, 180);
    // A row fitted to its items has no spare width, so the alignment no longer shifts them.
    EXPECT_EQ(corners(*row), (std::vector<Vec2>{{0, 30}, {80, 30}}));
}

}  // namespace
}  // namespace widgets_test
