/*
 * Checks how a slider turns pointer positions and values set by code into a value, a change event
 * and the anchors of its fill and handle. SliderRig builds one slider along either axis with a
 * range of 0 to 10 and logs its change events. Its at() turns a fraction of the track into a
 * canvas point, so tests can tap by fraction and compare the result with value, anchors and handle
 * centre.
 */
#include "engine/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "widget_rig.h"

namespace widgets_test {
namespace {

using engine::Node;
using engine::Slider;
using engine::Vec2;

// A slider over (100, 100)-(600, 140) with a fill and a handle in the usual areas.
struct SliderRig : Rig {
    Slider* slider = nullptr;
    Node* fill = nullptr;
    Node* handle = nullptr;
    std::vector<float> changes;

    explicit SliderRig(Slider::Direction direction = Slider::Direction::LeftToRight) {
        // The long side must follow the direction, because at() works out the axis from the
        // rectangle's shape.
        bool across = direction == Slider::Direction::LeftToRight ||
                      direction == Slider::Direction::RightToLeft;
        Node* n = solid(nullptr, "Slider",
                        across ? engine::Rect{100, 100, 500, 40} : engine::Rect{100, 100, 40, 500});
        Node* fillArea = n->addChild("Fill Area");
        // Both areas cover the whole track with no inset, so a fraction of the track is also the
        // fraction seen in the anchors.
        fillArea->rect().stretch();
        fill = solid(fillArea, "Fill", {});
        fill->rect().stretch();
        Node* slideArea = n->addChild("Handle Slide Area");
        slideArea->rect().stretch();
        handle = solid(slideArea, "Handle", {0, 0, 40, 40});
        // Equal anchors keep the handle at 40 x 40, and with a centred pivot and no offset its
        // centre sits right on the anchor.
        handle->rect().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        handle->rect().setPivot({0.5f, 0.5f});
        handle->rect().setAnchoredPosition({});
        slider = n->add<Slider>();
        slider->setDirection(direction);
        slider->setRange(0, 10);
        // Added after the range is set, so that call is not logged.
        slider->onValueChanged.add(*n, [this](float v) { changes.push_back(v); });
        frame();
    }
    // The canvas point at a fraction of the track along its axis.
    Vec2 at(float fraction) {
        // Measured from the left or the bottom whatever the slider's direction. Fractions beyond 0
        // to 1 are allowed and give points outside the track.
        engine::Rect r = slider->node().canvasRect();
        bool across = r.w > r.h;
        return across ? Vec2{r.x + r.w * fraction, r.center().y}
                      : Vec2{r.center().x, r.y + r.h * fraction};
    }
};

TEST(Slider, TapAndDragSetTheValueAndMoveFillAndHandle) {
    SliderRig rig;
    rig.tap(rig.at(0.25f));
    EXPECT_FLOAT_EQ(rig.slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(rig.fill->rect().anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(rig.fill->rect().anchorMin().x, 0);
    EXPECT_FLOAT_EQ(rig.handle->rect().anchorMin().x, 0.25f);
    EXPECT_NEAR(centre(*rig.handle).x, rig.at(0.25f).x, 0.01f);

    // Grabbing the handle a little off its centre does not make it jump.
    rig.frame();
    // The handle's centre is at 100 + 500 * 0.25 = 225, so the press lands at 233.
    Vec2 grab = centre(*rig.handle) + Vec2{8, 0};
    rig.down(grab);
    EXPECT_FLOAT_EQ(rig.slider->value(), 2.5f);
    rig.move(grab + Vec2{50, 0});
    rig.move(grab + Vec2{250, 0});
    rig.up(grab + Vec2{250, 0});
    // The offset of 8 is kept during the drag: the centre ends at 225 + 250 = 475, which is 0.75
    // of the track. Following the bare pointer at 483 would give 7.66.
    EXPECT_NEAR(rig.slider->value(), 7.5f, 1e-4f);
    EXPECT_NEAR(rig.changes.back(), 7.5f, 1e-4f);

    // Past the end clamps.
    rig.drag(rig.at(0.5f), rig.at(1.4f));
    EXPECT_FLOAT_EQ(rig.slider->value(), 10);
    EXPECT_FLOAT_EQ(rig.fill->rect().anchorMax().x, 1);
}

TEST(Slider, WholeNumbersAndValuesSetByCode) {
    SliderRig rig;
    rig.slider->setRange(0, 4);
    rig.slider->setWholeNumbers(true);
    // Drops whatever the two setters above reported, so the list starts with the taps.
    rig.changes.clear();

    rig.tap(rig.at(0.6f));   // 2.4
    rig.tap(rig.at(0.65f));  // 2.6
    rig.tap(rig.at(0.7f));   // 2.8: still 3, no event
    EXPECT_EQ(rig.changes, (std::vector<float>{2, 3}));

    rig.slider->setValue(3.4f);  // rounds to 3: no change
    // Limited to the range first, so this reports 0 and not -7.
    rig.slider->setValue(-7);
    rig.slider->setValueWithoutNotify(4);
    EXPECT_EQ(rig.changes, (std::vector<float>{2, 3, 0}));
    // The silent setter changed the value, though the last event still says 0.
    EXPECT_EQ(rig.slider->value(), 4);
    EXPECT_FLOAT_EQ(rig.slider->normalizedValue(), 1);
}

TEST(Slider, DirectionsMapThePointerAndTheFill) {
    struct Case {
        Slider::Direction direction;
        float fraction;
        float value;
        // True when the fill hangs on the right or top end, so its upper anchor stays at 1 and the
        // lower one moves.
        bool fillFromEnd;
    };
    const Case cases[] = {
        {Slider::Direction::LeftToRight, 0.2f, 2, false},
        {Slider::Direction::RightToLeft, 0.2f, 8, true},
        {Slider::Direction::BottomToTop, 0.3f, 3, false},
        {Slider::Direction::TopToBottom, 0.3f, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        SliderRig rig(c.direction);
        rig.tap(rig.at(c.fraction));
        EXPECT_NEAR(rig.slider->value(), c.value, 1e-4f);
        bool across = c.direction == Slider::Direction::LeftToRight ||
                      c.direction == Slider::Direction::RightToLeft;
        // For RightToLeft tapped at 0.2 the value is 8 and the fill spans 0.2 to 1. Its length is
        // value / 10 and its moving end meets the handle under the pointer.
        Vec2 lo = rig.fill->rect().anchorMin(), hi = rig.fill->rect().anchorMax();
        float from = across ? lo.x : lo.y, to = across ? hi.x : hi.y;
        EXPECT_NEAR(to - from, c.value / 10, 1e-4f);
        EXPECT_EQ(c.fillFromEnd ? to : from, c.fillFromEnd ? 1.0f : 0.0f);
        Vec2 h = centre(*rig.handle), p = rig.at(c.fraction);
        EXPECT_NEAR(across ? h.x : h.y, across ? p.x : p.y, 0.01f);
    }
}

}  // namespace
}  // namespace widgets_test
