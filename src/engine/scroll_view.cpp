// The scroll view's setup and geometry: finding its viewport and content, the bounds of both in
// the viewport's frame, the limits of movement, normalized positions, scrollIntoView and the
// report of changes.

#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphic.h"
#include "engine/layout_group.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scroll_view_internal.h"
#include "engine/selectable.h"

namespace engine {

using namespace scroll_view_detail;

namespace {

// Rounding tolerance in the viewport's units: a gap smaller than this counts as none.
constexpr float kEpsilon = 0.001f;

Rect boundsOf(const Affine& m, const Rect& r) {
    return m.bounds(r);
}

}  // namespace

Node* ScrollView::viewport() const {
    // The result is cached in the handle, and the search by name runs again whenever the handle is
    // empty.
    if (!viewport_) {
        Node* found = findDescendant(node(), "Viewport");
        viewport_ = found ? found : &node();
    }
    return viewport_.get();
}

void ScrollView::setViewport(Node* viewport) {
    viewport_ = viewport;
    if (isActiveAndEnabled()) ensureMask();
}

Node* ScrollView::content() const {
    if (!content_) {
        if (Node* view = viewport()) content_ = findDescendant(*view, "Content");
    }
    return content_.get();
}

void ScrollView::setContent(Node* content) {
    content_ = content;
    // The new content must not coast on with the speed of the old one.
    velocity_ = {};
}

void ScrollView::ensureMask() {
    Node* view = viewport();
    if (view != nullptr && view->get<RectMask>() == nullptr) view->add<RectMask>();
}

void ScrollView::start() {
    ensureMask();
    if (content() == nullptr) logError("ScrollView {}: no content object", node().path());
    // The starting state is recorded as already reported, so the first lateUpdate() raises
    // onValueChanged only if something has moved or changed size since.
    prevPosition_ = contentPosition();
    reported_ = true;
    reportedView_ = viewBounds();
    reportedContent_ = contentBounds();
}

void ScrollView::onDisable() {
    // Drag events that still arrive are ignored until another onBeginDrag().
    dragging_ = false;
    velocity_ = {};
}

Rect ScrollView::boundsInViewport(const Node& n) const {
    Node* view = viewport();
    if (view == nullptr) return {};
    // Goes from the node's frame to the canvas and from there back into the viewport's frame; a
    // rotated node yields the box around it.
    return boundsOf(view->localToCanvas().inverse() * n.localToCanvas(), n.rect().localRect());
}

Rect ScrollView::viewBounds() const {
    Node* view = viewport();
    return view ? view->rect().localRect() : Rect{};
}

Rect ScrollView::contentBounds() const {
    Node* c = content();
    if (c == nullptr) return {};
    Rect b = boundsInViewport(*c);
    Rect v = viewBounds();
    // A content smaller than the view is treated as the view's size, grown away from its pivot.
    Vec2 pivot = c->rect().pivot();
    // With a view 100 wide and a content 60 wide at x 0 with pivot 0.5, the excess of 40 moves x
    // to -20 and the width becomes 100. A pivot of 0 keeps the left edge in place, a pivot of 1
    // the right edge.
    if (float excess = v.w - b.w; excess > 0) {
        b.x -= excess * pivot.x;
        b.w = v.w;
    }
    if (float excess = v.h - b.h; excess > 0) {
        b.y -= excess * pivot.y;
        b.h = v.h;
    }
    return b;
}

Vec2 ScrollView::offsetFor(Vec2 delta) const {
    Vec2 offset;
    if (movement_ == MovementType::Unrestricted || content() == nullptr) return offset;
    Rect c = contentBounds();
    Rect v = viewBounds();
    // Only the computed rectangle is shifted, so a move can be tried without touching the node.
    c.x += delta.x;
    c.y += delta.y;
    if (horizontal_) {
        float minOffset = v.x - c.x, maxOffset = v.xMax() - c.xMax();
        // For a view from 0 to 100, a content starting at 10 leaves a gap on the left and gets
        // -10; one ending at 80 gets +20. The bounds are never smaller than the view, so both gaps
        // cannot be open at once.
        if (minOffset < -kEpsilon) {
            offset.x = minOffset;
        } else if (maxOffset > kEpsilon) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        float minOffset = v.y - c.y, maxOffset = v.yMax() - c.yMax();
        if (maxOffset > kEpsilon) {
            offset.y = maxOffset;
        } else if (minOffset < -kEpsilon) {
            offset.y = minOffset;
        }
    }
    return offset;
}

Vec2 ScrollView::contentPosition() const {
    Node* c = content();
    return c ? c->rect().anchoredPosition() : Vec2{};
}

void ScrollView::moveContentTo(Vec2 p) {
    Node* c = content();
    if (c == nullptr) return;
    Vec2 now = c->rect().anchoredPosition();
    // A locked axis keeps its present coordinate, whatever the caller worked out for it.
    if (!horizontal_) p.x = now.x;
    if (!vertical_) p.y = now.y;
    c->rect().setAnchoredPosition(p);
}

float ScrollView::normalized(int axis) const {
    if (content() == nullptr) return 0;
    Rect c = contentBounds(), v = viewBounds();
    float hidden = sizeOf(c, axis) - sizeOf(v, axis);
    // Nothing is hidden, so there is no length to divide by; the answer is one of the two ends.
    if (hidden <= kEpsilon) return minOf(v, axis) > minOf(c, axis) + kEpsilon ? 1.0f : 0.0f;
    // A content of 300 starting at -50 in a view of 100 starting at 0 hides 200, which gives 50 /
    // 200 = 0.25.
    return (minOf(v, axis) - minOf(c, axis)) / hidden;
}

void ScrollView::setNormalized(int axis, float n) {
    if (content() == nullptr) return;
    // Sizes still waiting for a layout would give a wrong hidden length.
    settleLayouts();
    Rect c = contentBounds(), v = viewBounds();
    float hidden = sizeOf(c, axis) - sizeOf(v, axis);
    // In the same example n = 1 gives 0 - 200 + 50 = -150, which puts the content's start at -200
    // and its far end at the view's. n is not limited to 0..1.
    float delta = minOf(v, axis) - n * hidden - minOf(c, axis);
    if (std::fabs(delta) <= 0.01f) return;
    Vec2 p = contentPosition();
    axisOf(p, axis) += delta;
    axisOf(velocity_, axis) = 0;
    moveContentTo(p);
    reportIfMoved();
}

void ScrollView::setNormalizedPosition(Vec2 n) {
    // Each axis moves and reports by itself, so changing both can raise onValueChanged twice,
    // first with the old vertical position.
    setNormalized(0, n.x);
    setNormalized(1, n.y);
}

void ScrollView::settleLayouts() {
    Node* c = content();
    if (c == nullptr) return;
    std::vector<LayoutGroup*> groups;
    c->collect(groups);
    // Inner layouts first, so that a group that fits its children sees their final sizes.
    std::vector<Handle<LayoutGroup>> handles(groups.rbegin(), groups.rend());
    // Handles, because laying out one group may destroy another that is still in the list.
    for (auto& h : handles)
        if (LayoutGroup* g = h.get(); g && g->isActiveAndEnabled()) g->layoutIfNeeded();
}

void ScrollView::scrollIntoView(const Node& descendant) {
    if (content() == nullptr) return;
    settleLayouts();
    Rect t = boundsInViewport(descendant), v = viewBounds();
    Vec2 delta;
    if (horizontal_) {
        // A target wider than the view cannot fit, so its left edge is lined up even if its right
        // edge is the one outside.
        if (t.w > v.w || t.x < v.x) {
            delta.x = v.x - t.x;
        } else if (t.xMax() > v.xMax()) {
            delta.x = v.xMax() - t.xMax();
        }
    }
    if (vertical_) {
        // The top edge takes precedence here: with a view from 0 to 100, a target reaching up to
        // 130 gives -30.
        if (t.h > v.h || t.yMax() > v.yMax()) {
            delta.y = v.yMax() - t.yMax();
        } else if (t.y < v.y) {
            delta.y = v.y - t.y;
        }
    }
    Vec2 p = contentPosition() + delta;
    // Takes back whatever part of the move would pass an end; the offset is zero when movement is
    // unrestricted.
    p = p + offsetFor(p - contentPosition());
    velocity_ = {};
    moveContentTo(p);
    reportIfMoved();
}

void ScrollView::reportIfMoved() {
    Rect view = viewBounds(), content = contentBounds();
    if (reported_ && view == reportedView_ && content == reportedContent_) return;
    // Stored before the event is raised, so a handler that scrolls again is compared with this
    // state and an unchanged view ends the recursion.
    reported_ = true;
    reportedView_ = view;
    reportedContent_ = content;
    onValueChanged(normalizedPosition());
}

}  // namespace engine
