#pragma once
// A scrolling area: a content object moved inside a clipping viewport.

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/object.h"

namespace engine {

class Node;

// Moves its content object (by anchored position) inside its viewport, which clips it with a
// RectMask (added at start when missing). The viewport is the object set with setViewport(), or
// the first object named "Viewport" below the scroll view, or the scroll view's own object; the
// content is the one set with setContent(), or the first object named "Content" below the
// viewport. Both are held by handle. The content's parent frame is taken to be the viewport's,
// unscaled.
//
// The player drags the content (a press on a button inside that turns into a drag scrolls and
// does not click) or turns the wheel. After a drag the content keeps moving with its velocity
// (inertia), which decays to decelerationRate of itself each second. Movement past the ends is
// either allowed (unrestricted), stopped (clamped) or allowed with growing resistance and a
// spring back of about `elasticity` seconds after release (elastic). A content smaller than the
// viewport is held at the side its pivot names.
//
// A layout on the content object itself is brought up to date in this view's lateUpdate, so the
// bounds it reports are those of the frame.
//
// Normalized positions run from 0 (content's left or bottom edge at the viewport's) to 1 (right
// or top edge at the viewport's). onValueChanged(normalizedPosition) is raised whenever the
// content or the viewport moved or changed size, whatever moved it.
class ScrollView : public Component,
                   public PointerHandler,
                   public DragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Event<Vec2> onValueChanged;

    Node* content() const;
    void setContent(Node* content);
    Node* viewport() const;
    void setViewport(Node* viewport);

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType t) { movement_ = t; }
    // Seconds of the spring back after an elastic pull.
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // The fraction of the velocity left after one second of coasting.
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float rate) { deceleration_ = rate; }
    // Canvas units moved by one wheel step.
    float scrollSensitivity() const { return sensitivity_; }
    void setScrollSensitivity(float units) { sensitivity_ = units; }

    // Canvas units per second.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vec2 normalizedPosition() const { return {normalized(0), normalized(1)}; }
    void setNormalizedPosition(Vec2 n);
    float horizontalNormalizedPosition() const { return normalized(0); }
    void setHorizontalNormalizedPosition(float n) { setNormalized(0, n); }
    float verticalNormalizedPosition() const { return normalized(1); }
    void setVerticalNormalizedPosition(float n) { setNormalized(1, n); }

    // The smallest scroll that shows the descendant's rectangle wholly in the viewport (its top
    // or left edge when it is larger than the viewport), within the ends unless unrestricted.
    // Pending layouts inside the content are brought up to date first. Stops any movement.
    void scrollIntoView(const Node& descendant);

    void onPointerDown(PointerEvent& e) override;
    // A touch anywhere on the content, a button's too, stops a coasting list.
    void onPotentialDrag(PointerEvent& e) override { onPointerDown(e); }
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent& e) override;
    void onScroll(PointerEvent& e) override;
    void start() override;
    void onDisable() override;
    void lateUpdate(float dt) override;
    const char* typeName() const override { return "ScrollView"; }

private:
    // Rectangles in the viewport's frame.
    Rect viewBounds() const;
    Rect contentBounds() const;
    Rect boundsInViewport(const Node& n) const;
    // The move that brings the content back within the ends after it moved by `delta`.
    Vec2 offsetFor(Vec2 delta) const;
    float normalized(int axis) const;
    void setNormalized(int axis, float n);
    Vec2 contentPosition() const;
    void moveContentTo(Vec2 anchoredPosition);
    void settleLayouts();
    void reportIfMoved();
    void ensureMask();

    mutable Handle<Node> content_;
    mutable Handle<Node> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 50;

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 prevPosition_;
    bool reported_ = false;
    Rect reportedView_;
    Rect reportedContent_;
};

}  // namespace engine
