#pragma once
// The rectangle layout that every scene object carries: anchors as fractions of the parent's
// rectangle, a pivot, an anchored position, a size delta, a scale and a rotation about z.

#include "engine/geometry.h"

namespace engine {

class Node;

class RectTransform {
public:
    explicit RectTransform(Node& owner) : owner_(owner) {}

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 scale() const { return scale_; }
    float rotation() const { return rotation_; }  // degrees, counter-clockwise

    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max) {
        setAnchorMin(min);
        setAnchorMax(max);
    }
    void setPivot(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    void setX(float x) { setAnchoredPosition({x, anchoredPosition_.y}); }
    void setY(float y) { setAnchoredPosition({anchoredPosition_.x, y}); }
    void setSizeDelta(Vec2 v);
    void setScale(Vec2 v);
    void setRotation(float degrees);

    // Corner offsets relative to the anchors, derived from the fields above.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);

    // Stretch over the whole parent: anchors (0,0)-(1,1), no offsets.
    void stretch();

    // The size of the rectangle, which depends on the parent's.
    Vec2 size() const;
    // Sets the size along the axes, keeping anchors and pivot.
    void setSize(Vec2 size);
    // The rectangle in the object's own frame, relative to its pivot.
    Rect localRect() const;
    // From the object's own frame to its parent's frame.
    Affine localToParent() const;

private:
    Vec2 parentSize() const;
    Rect parentRect() const;
    void changed();

    Node& owner_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
};

}  // namespace engine
