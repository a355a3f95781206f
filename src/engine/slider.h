#pragma once
// A value picked along a track.

#include "engine/event.h"
#include "engine/selectable.h"

namespace engine {

class Node;

// A value between minValue and maxValue (rounded to whole numbers when asked). onValueChanged
// is raised whenever the value changes, whether the player or code changed it
// (setValueWithoutNotify stays quiet).
//
// The fill object and the handle object (set here or found below the slider by the names "Fill"
// and "Handle"; held by handle) follow the value through their anchors along the slider's
// direction: the fill spans from the start to the value, the handle sits at the value.
//
// A press on the track sets the value at the pointer; a press on the handle keeps the handle's
// offset from the pointer; a drag moves the value with the pointer. The track is the handle's
// parent (else the fill's parent, else the slider's own object).
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Sets both ends; the value is brought inside (raising the event when it moves).
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    // The value as a fraction from minValue (0) to maxValue (1).
    float normalizedValue() const;
    void setNormalizedValue(float n);

    Node* fillRect() const;
    void setFillRect(Node* fill);
    Node* handleRect() const;
    void setHandleRect(Node* handle);

    void onPointerDown(PointerEvent& e) override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEnable() override;
    const char* typeName() const override { return "Slider"; }

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    Node& track() const;
    int axis() const;
    bool reversed() const;
    // The track's local coordinate along the axis of a canvas point.
    float along(Vec2 canvasPoint) const;
    void dragTo(Vec2 canvasPoint);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    mutable Handle<Node> fill_;
    mutable Handle<Node> handle_;
    float grabOffset_ = 0;
};

}  // namespace engine
