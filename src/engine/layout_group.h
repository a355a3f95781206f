#pragma once
// Components that place their object's active children: the shared base and the horizontal and
// vertical rows.

#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/object.h"

namespace engine {

class Node;

// Space kept free inside the rectangle's edges, in canvas units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    friend bool operator==(const Padding&, const Padding&) = default;
};

// Where the children as a block sit inside the free space.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Places the active children of its object, each anchored at its parent's top-left corner. It
// lays out again in lateUpdate when a setting changed, a child was added, removed, activated,
// deactivated or resized, or its own rectangle changed size; layoutNow() does it at once. With
// fit on an axis it first sets its own size along that axis (keeping anchors and pivot) to what
// the children need, so that a scroll view's content grows with them.
class LayoutGroup : public Component {
public:
    const Padding& padding() const { return padding_; }
    void setPadding(const Padding& p);
    Alignment childAlignment() const { return alignment_; }
    void setChildAlignment(Alignment a);
    bool fitWidth() const { return fitWidth_; }
    bool fitHeight() const { return fitHeight_; }
    void setFit(bool width, bool height);

    void layoutNow();
    // Lays out when something changed since the last layout.
    void layoutIfNeeded();
    void setDirty() { dirty_ = true; }

    void onEnable() override { dirty_ = true; }
    void lateUpdate(float dt) override;

protected:
    // Places the children; the own rectangle's fit is the subclass's to apply first.
    virtual void arrange(const std::vector<Node*>& children) = 0;

    // Puts `child` with its top-left corner `fromTopLeft` (x right, y down) away from the own
    // rectangle's top-left corner, at `size`.
    static void place(Node& child, Vec2 fromTopLeft, Vec2 size);
    // Sets the own size along the fitted axes.
    void fitOwnSize(Vec2 needed);
    // The horizontal (0, 0.5, 1) and vertical (0 top, 0.5, 1 bottom) share of the alignment.
    float alignX() const { return static_cast<float>(static_cast<int>(alignment_) % 3) * 0.5f; }
    float alignY() const { return static_cast<float>(static_cast<int>(alignment_) / 3) * 0.5f; }

private:
    struct Mark {
        Handle<Node> child;
        Vec2 size;
        friend bool operator==(const Mark&, const Mark&) = default;
    };
    std::vector<Node*> activeChildren() const;
    std::vector<Mark> marks(const std::vector<Node*>& children) const;

    Padding padding_;
    Alignment alignment_ = Alignment::UpperLeft;
    bool fitWidth_ = false;
    bool fitHeight_ = false;
    bool dirty_ = true;
    std::vector<Mark> lastMarks_;
    Vec2 lastSize_;
};

// A row (horizontal) or column (vertical) of the children at their own sizes, `spacing` apart,
// from the left or the top. Optionally each child's size across the row is set to the free space
// (controlCrossSize). With fit, the own size along the row is the sum of the children and the
// spacing, and across it the largest child, both with the padding.
class LinearLayout : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s);
    bool controlCrossSize() const { return controlCross_; }
    void setControlCrossSize(bool on);

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}
    void arrange(const std::vector<Node*>& children) override;

private:
    int axis_;  // 0: along x, 1: along y (downwards)
    float spacing_ = 0;
    bool controlCross_ = false;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
    const char* typeName() const override { return "HorizontalLayout"; }
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
    const char* typeName() const override { return "VerticalLayout"; }
};

}  // namespace engine
