/*
 * Sizes and positions an object's children. lateUpdate() goes through layoutIfNeeded(), which
 * checks the dirty flag and compares the own size and one mark per active child with what
 * layoutNow() recorded last. layoutNow() hands the active children to arrange(), where
 * LinearLayout measures them, fits its own rectangle and only then places them. Setters given the
 * current value leave the flag alone, so they cause no layout.
 */
#include "engine/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace engine {

void LayoutGroup::setPadding(const Padding& p) {
    if (p == padding_) return;
    padding_ = p;
    dirty_ = true;
}

void LayoutGroup::setChildAlignment(Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    dirty_ = true;
}

void LayoutGroup::setFit(bool width, bool height) {
    if (width == fitWidth_ && height == fitHeight_) return;
    fitWidth_ = width;
    fitHeight_ = height;
    dirty_ = true;
}

std::vector<Node*> LayoutGroup::activeChildren() const {
    std::vector<Node*> out;
    for (std::size_t i = 0; i < node().childCount(); ++i)
        if (Node* c = node().child(i); c->alive() && c->activeSelf()) out.push_back(c);
    return out;
}

// Order counts in the comparison, so reordering siblings triggers a layout; moving a child without
// resizing it does not.
std::vector<LayoutGroup::Mark> LayoutGroup::marks(const std::vector<Node*>& children) const {
    std::vector<Mark> out;
    out.reserve(children.size());
    for (Node* c : children) out.push_back({c, c->rect().size()});
    return out;
}

void LayoutGroup::layoutIfNeeded() {
    if (!dirty_ && node().rect().size() == lastSize_ && marks(activeChildren()) == lastMarks_)
        return;
    layoutNow();
}

void LayoutGroup::layoutNow() {
    arrange(activeChildren());
    dirty_ = false;
    // Taken after arrange(), which may resize the children and the own rectangle; earlier values
    // would differ at the next check and cause another layout.
    lastMarks_ = marks(activeChildren());
    lastSize_ = node().rect().size();
}

void LayoutGroup::lateUpdate(float) {
    layoutIfNeeded();
}

void LayoutGroup::place(Node& child, Vec2 fromTopLeft, Vec2 size) {
    RectTransform& r = child.rect();
    r.setAnchors({0, 1}, {0, 1});
    r.setSizeDelta(size);
    Vec2 pivot = r.pivot();
    // y points up, hence the minus sign. A 100 by 40 child with its pivot at the centre, placed at
    // (10, 20), gets (60, -40).
    r.setAnchoredPosition(
        {fromTopLeft.x + pivot.x * size.x, -(fromTopLeft.y + (1 - pivot.y) * size.y)});
}

void LayoutGroup::fitOwnSize(Vec2 needed) {
    Vec2 now = node().rect().size();
    Vec2 want = now;
    // Within a hair of the size already: leave it, so that rounding does not relayout forever.
    if (fitWidth_ && std::fabs(needed.x - now.x) > 1e-3f) want.x = needed.x;
    if (fitHeight_ && std::fabs(needed.y - now.y) > 1e-3f) want.y = needed.y;
    if (want != now) node().rect().setSize(want);
}

void LinearLayout::setSpacing(float s) {
    if (s == spacing_) return;
    spacing_ = s;
    setDirty();
}

void LinearLayout::setControlCrossSize(bool on) {
    if (on == controlCross_) return;
    controlCross_ = on;
    setDirty();
}

void LinearLayout::arrange(const std::vector<Node*>& children) {
    const int a = axis_, c = 1 - axis_;
    auto at = [](Vec2& v, int i) -> float& { return i == 0 ? v.x : v.y; };
    const Padding& p = padding();
    Vec2 pad{p.left + p.right, p.top + p.bottom};  // per axis
    Vec2 padStart{p.left, p.top};

    Vec2 own = node().rect().size();
    std::vector<Vec2> sizes;
    float total = 0, largest = 0;
    for (Node* child : children) {
        Vec2 s = child->rect().size();
        if (controlCross_) at(s, c) = at(own, c) - at(pad, c);
        total += at(s, a);
        largest = std::max(largest, at(s, c));
        sizes.push_back(s);
    }
    // Without the check, size() - 1 would wrap round for an empty list.
    if (!children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);

    Vec2 needed;
    at(needed, a) = total + at(pad, a);
    at(needed, c) = largest + at(pad, c);
    fitOwnSize(needed);
    // The fit may have changed the size, and the alignment needs the new one.
    own = node().rect().size();

    float mainAlign = a == 0 ? alignX() : alignY();
    float crossAlign = a == 0 ? alignY() : alignX();
    float free = at(own, c) - at(pad, c);
    // Own width 300, padding 10 on each side, children 50 and 70, spacing 5: total is 125, leaving
    // 155; centred, the first starts at 10 + 77.5 = 87.5 and the second at 142.5.
    float pos = at(padStart, a) + (at(own, a) - at(pad, a) - total) * mainAlign;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 s = sizes[i];
        Vec2 corner;
        at(corner, a) = pos;
        at(corner, c) = at(padStart, c) + (free - at(s, c)) * crossAlign;
        place(*children[i], corner, s);
        pos += at(s, a) + spacing_;
    }
}

}  // namespace engine
