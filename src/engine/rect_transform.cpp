/*
 * Computes a rectangle's size and placement from its anchors, pivot and offsets, on demand and
 * without caching. Queries climb through the parents up to the canvas, so a change in a parent
 * shows in the next query. Setters store a field and tell the owning node that its layout changed.
 */
#include "engine/rect_transform.h"

#include "engine/node.h"
#include "engine/world.h"

namespace engine {

void RectTransform::changed() {
    owner_.layoutChanged();
}

// The return leaves the setter itself, so setting an equal value does not notify the owner.
#define VANTOR_SET(field, value)    \
    if ((field) == (value)) return; \
    (field) = (value);              \
    changed()

void RectTransform::setAnchorMin(Vec2 v) {
    VANTOR_SET(anchorMin_, v);
}
void RectTransform::setAnchorMax(Vec2 v) {
    VANTOR_SET(anchorMax_, v);
}
void RectTransform::setPivot(Vec2 v) {
    VANTOR_SET(pivot_, v);
}
void RectTransform::setAnchoredPosition(Vec2 v) {
    VANTOR_SET(anchoredPosition_, v);
}
void RectTransform::setSizeDelta(Vec2 v) {
    VANTOR_SET(sizeDelta_, v);
}
void RectTransform::setScale(Vec2 v) {
    VANTOR_SET(scale_, v);
}
void RectTransform::setRotation(float degrees) {
    VANTOR_SET(rotation_, degrees);
}

#undef VANTOR_SET

// A root measures itself against the canvas. Outside a world the parent is empty, which leaves
// size() equal to the size delta.
Rect RectTransform::parentRect() const {
    if (Node* parent = owner_.parent()) return parent->rect().localRect();
    if (World* world = owner_.world()) return {0, 0, world->canvasSize().x, world->canvasSize().y};
    return {0, 0, 0, 0};
}

Vec2 RectTransform::parentSize() const {
    Rect r = parentRect();
    return {r.w, r.h};
}

Vec2 RectTransform::size() const {
    // With anchors from 0 to 1, a parent 800 wide and a delta of -40, the width is 760.
    return (anchorMax_ - anchorMin_) * parentSize() + sizeDelta_;
}

void RectTransform::setSize(Vec2 s) {
    setSizeDelta(s - (anchorMax_ - anchorMin_) * parentSize());
}

Rect RectTransform::localRect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::offsetMin() const {
    // rectMin - anchorBoxMin, with rectMin = pivotPos - pivot*size.
    Vec2 s = size();
    Vec2 anchorSpan = (anchorMax_ - anchorMin_) * parentSize();
    return anchoredPosition_ + anchorSpan * pivot_ - s * pivot_;
}

Vec2 RectTransform::offsetMax() const {
    Vec2 s = size();
    Vec2 anchorSpan = (anchorMax_ - anchorMin_) * parentSize();
    Vec2 one{1, 1};
    return anchoredPosition_ - anchorSpan * (one - pivot_) + s * (one - pivot_);
}

void RectTransform::setOffsetMin(Vec2 v) {
    // Taken before the setters run, as offsetMin() depends on both fields they change. The
    // opposite corner stays put: with pivot 0.5 and a delta of 10, a width of 100 becomes 90 and
    // the position moves by 5.
    Vec2 delta = v - offsetMin();
    Vec2 one{1, 1};
    setSizeDelta(sizeDelta_ - delta);
    setAnchoredPosition(anchoredPosition_ + delta * (one - pivot_));
}

// The mirror case: the minimum corner stays, so the position moves by the pivot's share of the
// growth.
void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 delta = v - offsetMax();
    setSizeDelta(sizeDelta_ + delta);
    setAnchoredPosition(anchoredPosition_ + delta * pivot_);
}

void RectTransform::stretch() {
    setAnchors({0, 0}, {1, 1});
    setSizeDelta({0, 0});
    setAnchoredPosition({0, 0});
}

Affine RectTransform::localToParent() const {
    Rect p = parentRect();
    Vec2 psize{p.w, p.h};
    // The anchored position counts from the point that the pivot picks within the anchor box.
    Vec2 anchorRef = p.min() + (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) * psize;
    Vec2 pos = anchorRef + anchoredPosition_;
    // The rightmost factor applies first: scale, then rotation, both about the pivot, then the
    // move into place.
    Affine m = Affine::translate(pos);
    if (rotation_ != 0) m = m * Affine::rotate(rotation_);
    if (scale_.x != 1 || scale_.y != 1) m = m * Affine::scale(scale_);
    return m;
}

}  // namespace engine
