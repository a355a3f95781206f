// How the scroll view's content moves: dragging with resistance past the ends, the wheel, and
// each frame's coasting with inertia and elastic spring back.

#include <algorithm>
#include <cmath>

#include "engine/layout_group.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/scroll_view_internal.h"

namespace engine {

using namespace scroll_view_detail;

namespace {

// The extra distance shown for a pull of `over` past an end: it grows ever more slowly.
float rubber(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    float shown = (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize;
    return over < 0 ? -shown : shown;
}

// One step of a critically damped spring from `current` towards `target`.
float springStep(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float decay = std::exp(-omega * dt);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // no overshoot
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

void ScrollView::onPointerDown(PointerEvent&) {
    stopMovement();
}

void ScrollView::onBeginDrag(PointerEvent& e) {
    if (!isActiveAndEnabled() || viewport() == nullptr || content() == nullptr) return;
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = viewport()->localToCanvas().inverse().apply(e.position);
    contentStart_ = contentPosition();
}

void ScrollView::onDrag(PointerEvent& e) {
    if (!dragging_ || viewport() == nullptr) return;
    Vec2 local = viewport()->localToCanvas().inverse().apply(e.position);
    Vec2 p = contentStart_ + (local - pointerStart_);
    Vec2 offset = offsetFor(p - contentPosition());
    p = p + offset;
    if (movement_ == MovementType::Elastic) {
        Rect v = viewBounds();
        if (offset.x != 0) p.x -= rubber(offset.x, v.w);
        if (offset.y != 0) p.y -= rubber(offset.y, v.h);
    }
    moveContentTo(p);
    reportIfMoved();
}

void ScrollView::onEndDrag(PointerEvent&) {
    dragging_ = false;
}

void ScrollView::onScroll(PointerEvent& e) {
    if (content() == nullptr) return;
    Vec2 d = e.scrollDelta;
    // A single-axis view takes either wheel: right and down mean further along.
    if (vertical_ && !horizontal_ && std::fabs(d.x) > std::fabs(d.y)) d = {0, -d.x};
    if (horizontal_ && !vertical_ && std::fabs(d.y) > std::fabs(d.x)) d = {-d.y, 0};
    Vec2 p = contentPosition() - d * sensitivity_;
    p = p + offsetFor(p - contentPosition());
    velocity_ = {};
    moveContentTo(p);
    reportIfMoved();
}

void ScrollView::lateUpdate(float dt) {
    Node* c = content();
    if (c == nullptr) return;
    // The content's own layout would run after this pass; bring it up to date now, so that the
    // bounds of this frame are its final ones.
    if (auto* layout = c->get<LayoutGroup>(); layout && layout->isActiveAndEnabled())
        layout->layoutIfNeeded();
    if (dt > 0) {
        Vec2 offset = offsetFor({});
        if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
            Vec2 p = contentPosition();
            for (int a = 0; a < 2; ++a) {
                float& v = axisOf(velocity_, a);
                if (!(a == 0 ? horizontal_ : vertical_)) {
                    v = 0;
                } else if (movement_ == MovementType::Elastic && axisOf(offset, a) != 0) {
                    float& pos = axisOf(p, a);
                    float target = pos + axisOf(offset, a);
                    pos = springStep(pos, target, v, elasticity_, dt);
                    if (std::fabs(target - pos) < 0.01f) {  // close enough to see no more
                        pos = target;
                        v = 0;
                    }
                } else if (inertia_) {
                    v *= std::pow(deceleration_, dt);
                    if (std::fabs(v) < 1) v = 0;
                    axisOf(p, a) += v * dt;
                } else {
                    v = 0;
                }
            }
            if (movement_ == MovementType::Clamped) p = p + offsetFor(p - contentPosition());
            moveContentTo(p);
        }
        if (dragging_ && inertia_) {
            Vec2 measured = (contentPosition() - prevPosition_) * (1 / dt);
            velocity_ = lerp(velocity_, measured, std::min(1.0f, dt * 10));
        }
    }
    prevPosition_ = contentPosition();
    reportIfMoved();
}

}  // namespace engine
