/*
 * Maps a value in a range to anchors on the fill and handle, and pointer positions back to a
 * value. Pointer events go through dragTo(), which finds a fraction along the track and hands it
 * to setNormalizedValue(); set() then clamps, stores, moves the visuals and raises the event, in
 * that order. The grab offset chosen at the press serves the whole drag that follows.
 */
#include "engine/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace engine {
namespace {
float& component(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float component(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void Slider::setRange(float minValue, float maxValue) {
    if (minValue == min_ && maxValue == max_) return;
    min_ = minValue;
    max_ = maxValue;
    set(value_, true);
    // Needed even when set() finds the value unchanged, since its fraction still moves: 0.5 in 0
    // to 1 is 0.5, but in 0 to 2 it is 0.25.
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    if (on == wholeNumbers_) return;
    wholeNumbers_ = on;
    set(value_, true);
    updateVisuals();
}

void Slider::setDirection(Direction d) {
    if (d == direction_) return;
    direction_ = d;
    updateVisuals();
}

float Slider::clampValue(float v) const {
    // The range may run downwards, and std::clamp needs its lower bound first.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    // Stopping on an equal value also ends the recursion when a listener sets the same value
    // again.
    if (v == value_) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged(v);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    // Works for a downward range too: 2.5 in 10 to 0 gives -7.5 / -10 = 0.75.
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) {
    setValue(lerp(min_, max_, std::clamp(n, 0.0f, 1.0f)));
}

Node* Slider::fillRect() const {
    // The search repeats on each call while the handle is empty, so a fill added later is still
    // found.
    if (!fill_) fill_ = findDescendant(node(), "Fill");
    return fill_.get();
}

void Slider::setFillRect(Node* fill) {
    fill_ = fill;
    updateVisuals();
}

Node* Slider::handleRect() const {
    if (!handle_) handle_ = findDescendant(node(), "Handle");
    return handle_.get();
}

void Slider::setHandleRect(Node* handle) {
    handle_ = handle;
    updateVisuals();
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    int a = axis();
    bool rev = reversed();
    if (Node* fill = fillRect()) {
        // Starts from the present anchors so that those across the slider's axis stay as they were
        // laid out.
        Vec2 lo = fill->rect().anchorMin(), hi = fill->rect().anchorMax();
        // With n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed, where the handle
        // sits at 0.75.
        component(lo, a) = rev ? 1 - n : 0;
        component(hi, a) = rev ? 1 : n;
        fill->rect().setAnchors(lo, hi);
    }
    if (Node* handle = handleRect()) {
        Vec2 lo = handle->rect().anchorMin(), hi = handle->rect().anchorMax();
        component(lo, a) = component(hi, a) = rev ? 1 - n : n;
        handle->rect().setAnchors(lo, hi);
    }
}

Node& Slider::track() const {
    if (Node* h = handleRect(); h && h->parent()) return *h->parent();
    if (Node* f = fillRect(); f && f->parent()) return *f->parent();
    return node();
}

float Slider::along(Vec2 canvasPoint) const {
    // Going through the inverse transform keeps the result right for a scaled or rotated track.
    return component(track().localToCanvas().inverse().apply(canvasPoint), axis());
}

void Slider::dragTo(Vec2 canvasPoint) {
    Node& t = track();
    Rect r = t.rect().localRect();
    int a = axis();
    float length = a == 0 ? r.w : r.h;
    // A track without extent gives no fraction and would divide by zero.
    if (length <= 0) return;
    float start = a == 0 ? r.x : r.y;
    // A track from -50 with length 200, a pointer at 10 and a grab offset of 10 give (10 - 10 +
    // 50) / 200 = 0.25; reversed, 0.75.
    float n = std::clamp((along(canvasPoint) - grabOffset_ - start) / length, 0.0f, 1.0f);
    setNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::onPointerDown(PointerEvent& e) {
    Selectable::onPointerDown(e);
    if (!isInteractable()) return;
    // Cleared first, or a press on the track would still carry the offset of the last handle grab.
    grabOffset_ = 0;
    Node* h = handleRect();
    if (h != nullptr && h->activeInHierarchy() && h->canvasRect().contains(e.position)) {
        // Grabbing the handle does not make it jump: keep the pointer's offset from its centre.
        Vec2 centre = h->canvasRect().center();
        grabOffset_ = along(e.position) - along(centre);
        return;
    }
    dragTo(e.position);
}

void Slider::onBeginDrag(PointerEvent& e) {
    if (isInteractable()) dragTo(e.position);
}

void Slider::onDrag(PointerEvent& e) {
    if (isInteractable()) dragTo(e.position);
}

void Slider::onEnable() {
    Selectable::onEnable();
    // A slider left at its default value may never have passed through set(), so its anchors are
    // aligned here.
    updateVisuals();
}

}  // namespace engine
