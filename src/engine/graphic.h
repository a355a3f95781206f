#pragma once
// Drawing elements and the components that steer drawing below them: a group's alpha and input
// blocking, and a rectangular clip.

#include "engine/component.h"
#include "engine/draw_list.h"
#include "engine/geometry.h"

namespace engine {

class Renderer;

// What a drawing element needs to know while it adds its triangles.
struct DrawContext {
    Affine toPixels;          // from the element's own frame to pixels (origin top left)
    float alpha = 1;          // product of the groups above
    float pixelsPerUnit = 1;  // for rasterising at the size drawn
    Renderer* renderer = nullptr;
};

// A drawing element. Its colour's alpha and its fade alpha multiply, so a fade to 1 keeps a
// translucent colour translucent.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c);
    float fadeAlpha() const { return fadeAlpha_; }
    void setFadeAlpha(float a);
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // A multiplier that controls put on top of the colour (hover, pressed, disabled).
    Color tint() const { return tint_; }
    void setTint(Color c);

    // The colour this element is drawn with, before its groups: colour times tint, with the fade
    // alpha folded into the alpha.
    Color drawColor() const {
        return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b,
                color_.a * tint_.a * fadeAlpha_};
    }
    float drawAlpha() const { return color_.a * tint_.a * fadeAlpha_; }

    virtual void populate(DrawList& list, const DrawContext& context) = 0;
    // Whether a point in the element's own frame hits it.
    virtual bool hit(Vec2 local) const;
    // A margin around a control, which yields to every element it is not above (TouchArea).
    virtual bool touchMargin() const { return false; }

protected:
    void changed();

private:
    Color color_{1, 1, 1, 1};
    Color tint_{1, 1, 1, 1};
    float fadeAlpha_ = 1;
    bool raycastTarget_ = true;
};

// An invisible margin that makes a small control big enough to a finger: it takes the presses
// that fall within `minSize` canvas units about the centre of its object's rectangle (never less
// than the rectangle) and on no control of their own. The content gives one to every control
// when the run asks for a least touch size (ContentOptions::touchSize).
class TouchArea : public Graphic {
public:
    Vec2 minSize() const { return minSize_; }
    void setMinSize(Vec2 size) { minSize_ = size; }
    void populate(DrawList&, const DrawContext&) override {}
    bool hit(Vec2 local) const override;
    bool touchMargin() const override { return true; }
    const char* typeName() const override { return "TouchArea"; }

private:
    Vec2 minSize_{};
};

// Multiplies the alpha of everything below it and can make it ignore input.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    const char* typeName() const override { return "CanvasGroup"; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

// Clips its object's subtree to its rectangle (axis-aligned on screen).
class RectMask : public Component {
public:
    const char* typeName() const override { return "RectMask"; }
};

// Whether input may reach this object: no group above it blocks or disables input.
bool groupsAllowInput(const Node& node);

}  // namespace engine
