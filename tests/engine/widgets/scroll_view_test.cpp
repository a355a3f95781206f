/*
 * Exercises scrolling by drag, inertia, wheel, normalized position and scrollIntoView on a list of
 * button rows. ScrollRig builds the view, lets the grid size the content, and records row clicks,
 * so the tests can tell a tap from a drag. Nearly every check reads y(), the content's offset from
 * the top of the viewport. With 3000 of rows in a viewport of 600, that offset runs from 0 at the
 * top to 2400 at the end.
 */
#include "engine/scroll_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/event_trigger.h"
#include "engine/grid_layout.h"
#include "widget_rig.h"

namespace widgets_test {
namespace {

using engine::Node;
using engine::ScrollView;
using engine::Vec2;

// A vertical list: a 750 x 600 viewport at canvas y 200, and a content of 30 rows of 100 laid out
// by a one-column grid that fits its height. Each row is a button that records its index.
struct ScrollRig : Rig {
    ScrollView* view = nullptr;
    Node* viewport = nullptr;
    Node* content = nullptr;
    std::vector<Node*> rows;
    std::vector<int> clicked;

    ScrollRig() {
        Node* scroll = box(nullptr, "Scroll", {0, 200, 750, 600});
        view = scroll->add<ScrollView>();
        view->setHorizontal(false);
        viewport = solid(scroll, "Viewport", {0, 0, 750, 600});
        content = viewport->addChild("Content");
        // Anchors and pivot on the top edge make an offset of 0 mean the start of the list, and
        // let the content grow downwards as rows are added. Anchors at both sides with no size
        // delta keep it as wide as the viewport.
        content->rect().setAnchors({0, 1}, {1, 1});
        content->rect().setPivot({0.5f, 1});
        content->rect().setSizeDelta({0, 0});
        auto* grid = content->add<engine::GridLayout>();
        grid->setCellSize({750, 100});
        grid->setConstraint(engine::GridLayout::Constraint::FixedColumnCount, 1);
        grid->setFit(false, true);
        for (int i = 0; i < 30; ++i) addRow();
        frame();
    }
    Node* addRow() {
        // The index is taken before the push, so it equals the row's place in rows, and the
        // handler captures it by value.
        int i = static_cast<int>(rows.size());
        Node* row = solid(content, "Row " + std::to_string(i), {});
        row->add<engine::Button>()->onClick.add(*row, [this, i] { clicked.push_back(i); });
        rows.push_back(row);
        return row;
    }
    // Grows as the content moves up, that is, as later rows come into view.
    float y() const { return content->rect().anchoredPosition().y; }
};

TEST(ScrollView, DragMovesTheContentThenInertiaCoastsAndStops) {
    ScrollRig rig;
    ASSERT_FLOAT_EQ(rig.content->rect().size().y, 3000);
    // The first move passes the drag threshold and starts the drag there.
    rig.drag({375, 300}, {375, 600});
    float released = rig.y();
    // The pointer travels 300, but the first 30 go into starting the drag and do not move the
    // content.
    EXPECT_NEAR(released, 270, 0.01f);
    Vec2 v0 = rig.view->velocity();
    EXPECT_GT(v0.y, 900);
    EXPECT_EQ(v0.x, 0);
    // The press began on a row's button, yet a drag must not count as a click.
    EXPECT_TRUE(rig.clicked.empty());

    rig.seconds(1);
    // The rate is the share of the speed left after one second, so the ratio of the two speeds
    // gives it back.
    EXPECT_NEAR(rig.view->velocity().y / v0.y, rig.view->decelerationRate(), 0.002f);
    EXPECT_GT(rig.y(), released + 200);
    rig.seconds(5);
    // The speed ends at exactly zero and does not just become tiny, so the content comes to a full
    // rest.
    EXPECT_EQ(rig.view->velocity(), Vec2{});
    float rest = rig.y();
    rig.frame(10);
    EXPECT_EQ(rig.y(), rest);
}

// Pulls the content down by 270 from the top, where there is nothing more to show. Elastic follows
// part of the way and springs back, Clamped stays at 0, and Unrestricted follows in full and
// remains there.
TEST(ScrollView, PullPastTheTopByMovementType) {
    struct Case {
        ScrollView::MovementType type;
        float minPulled, maxPulled;  // while held
        float settled;               // a second after release
    };
    const Case cases[] = {
        {ScrollView::MovementType::Elastic, -200, -50, 0},
        {ScrollView::MovementType::Clamped, 0, 0, 0},
        {ScrollView::MovementType::Unrestricted, -270, -270, -270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ScrollRig rig;
        rig.view->setMovementType(c.type);
        // Without inertia, any movement after the release comes from the spring.
        rig.view->setInertia(false);
        rig.down({375, 600});
        for (int i = 1; i <= 10; ++i) {
            rig.move({375, 600.0f - 30 * i});
            rig.frame();
        }
        EXPECT_GE(rig.y(), c.minPulled - 0.01f);
        EXPECT_LE(rig.y(), c.maxPulled + 0.01f);
        // Released where the last move ended, so the release adds no travel.
        rig.up({375, 300});
        float last = rig.y();
        for (int i = 0; i < 60; ++i) {
            rig.frame();
            EXPECT_GE(rig.y(), last - 1e-3f) << "the spring moves one way only";
            EXPECT_LE(rig.y(), c.settled + 1e-3f) << "and does not overshoot";
            last = rig.y();
        }
        EXPECT_NEAR(rig.y(), c.settled, 0.01f);
        if (c.settled == 0) {
            EXPECT_NEAR(rig.view->verticalNormalizedPosition(), 1, 1e-4f);
        }
    }
}

TEST(ScrollView, WheelAndNormalizedPositions) {
    ScrollRig rig;
    std::vector<float> reported;
    rig.view->onValueChanged.add(*rig.content, [&](Vec2 n) { reported.push_back(n.y); });

    rig.wheel({375, 500}, {0, 1});  // towards the top, which is where it is
    EXPECT_EQ(rig.y(), 0);
    EXPECT_TRUE(reported.empty());
    rig.wheel({375, 500}, {0, -2});
    EXPECT_FLOAT_EQ(rig.y(), 2 * rig.view->scrollSensitivity());
    ASSERT_EQ(reported.size(), 1u);
    // The top is 1 and the end is 0, so an offset of 100 out of 2400 reports 1 - 100 / 2400.
    EXPECT_NEAR(reported.back(), 1 - 100.0f / 2400, 1e-5f);

    rig.view->setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(rig.y(), 2400);
    EXPECT_FLOAT_EQ(rig.rows.back()->canvasRect().y, rig.viewport->canvasRect().y);
    rig.view->setVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(rig.y(), 1200);
    EXPECT_FLOAT_EQ(rig.view->normalizedPosition().y, 0.5f);
    rig.wheel({375, 500}, {0, -100});
    EXPECT_FLOAT_EQ(rig.y(), 2400) << "the wheel stops at the end";
    // One report each for the wheel step, the two positions set by code and the last wheel turn.
    // The first turn moved nothing and gave none.
    EXPECT_EQ(reported.size(), 4u);
}

TEST(ScrollView, ScrollIntoViewMakesTheSmallestMoveAndTheRowTakesTaps) {
    ScrollRig rig;
    engine::Rect view = rig.viewport->canvasRect();

    rig.view->scrollIntoView(*rig.rows[20]);
    // Row 20 ends 2100 below the top of the content, so its lower edge meets the viewport's at
    // 2100 - 600.
    EXPECT_FLOAT_EQ(rig.y(), 2100 - 600);
    EXPECT_FLOAT_EQ(rig.rows[20]->canvasRect().y, view.y);
    rig.frame();
    rig.tap(centre(*rig.rows[20]));
    // Before the scroll, row 5 was at this point, so the tap follows the rows' new places.
    EXPECT_EQ(rig.clicked, (std::vector<int>{20}));

    // The view shows 1500 to 2100 and this row covers 1600 to 1700.
    rig.view->scrollIntoView(*rig.rows[16]);  // already wholly shown
    EXPECT_FLOAT_EQ(rig.y(), 1500);
    // This row lies above the view, so now the upper edges meet, at 200.
    rig.view->scrollIntoView(*rig.rows[2]);
    EXPECT_FLOAT_EQ(rig.y(), 200);
    EXPECT_FLOAT_EQ(rig.rows[2]->canvasRect().yMax(), view.yMax());

    // A row added this frame is laid out before the move.
    Node* late = rig.addRow();
    rig.view->scrollIntoView(*late);
    EXPECT_FLOAT_EQ(rig.content->rect().size().y, 3100);
    EXPECT_FLOAT_EQ(late->canvasRect().y, view.y);
}

TEST(ScrollView, EventTriggerInsideTheContentPassesDragsOn) {
    ScrollRig rig;
    Node* row = rig.rows[1];
    row->get<engine::Button>()->destroy();
    auto* trigger = row->add<engine::EventTrigger>();
    std::vector<std::string> seen;
    for (auto [kind, name] : {std::pair{engine::PointerEventKind::Down, "down"},
                              std::pair{engine::PointerEventKind::Click, "click"},
                              std::pair{engine::PointerEventKind::Up, "up"}})
        trigger->on(kind).add(
            *row, [&seen, n = std::string(name)](engine::PointerEvent&) { seen.push_back(n); });
    rig.frame();

    Vec2 at = centre(*row);
    rig.tap(at);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
    seen.clear();
    rig.view->setInertia(false);
    // The pointer goes from y 650 to 780, still inside the viewport, which ends at 800.
    rig.drag(at, at + Vec2{0, 130});
    EXPECT_NEAR(rig.y(), 130 - 13, 0.01f) << "the scroll view got the drag past the threshold";
    // The trigger hears the press and the release, but no click once the press has become a drag.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
}  // namespace widgets_test
