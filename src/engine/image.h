#pragma once
// A picture element: a sprite from the content folder, a texture given directly (a downloaded
// avatar), or, with neither, a solid rectangle of its colour.

#include <memory>
#include <string>

#include "engine/graphic.h"

namespace engine {

class Texture;

// Draws a picture into its object's rectangle. The sprite is looked up by name in the run's
// SpriteCache each time it is drawn, rasterised at the size it is drawn; a texture set with
// setTexture() wins over the sprite and is kept alive by the Image. Every setter that changes what
// is drawn marks the world dirty; setting a value to itself does nothing.
//
// Types:
// - simple: the whole picture stretched over the rectangle, or fitted inside it keeping its
//   aspect (preserveAspect). A circle mask clips it to the largest circle in that area.
// - sliced: nine pieces; the corners keep the size of the sprite's borders (times
//   pixelsPerUnitMultiplier's inverse: a multiplier of 2 halves the borders), the edges stretch
//   along one axis and the middle along both.
// - filled: only a part of the picture, `fillAmount` from 0 to 1, horizontal (from the left or
//   right), vertical (from the bottom or top) or radial over the full turn starting at an edge's
//   middle, clockwise or not.
// A gradient multiplies a second colour in along one axis: `from` at the left or bottom, `to` at
// the right or top, blended per vertex. hit() is true inside the rectangle (alpha is not tested).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Where a fill starts: horizontal fills take Left or Right, vertical fills Bottom or Top,
    // radial fills any of the four (the middle of that edge).
    enum class FillOrigin { Bottom, Right, Top, Left };
    enum class Gradient { None, Vertical, Horizontal };

    void setSprite(std::string name);
    const std::string& sprite() const { return sprite_; }
    // A texture that replaces the sprite; null goes back to the sprite.
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    void setType(Type type);
    Type type() const { return type_; }
    void setPreserveAspect(bool on);
    bool preserveAspect() const { return preserveAspect_; }
    void setPixelsPerUnitMultiplier(float multiplier);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }

    void setFillMethod(FillMethod method);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillOrigin(FillOrigin origin);
    FillOrigin fillOrigin() const { return fillOrigin_; }
    // Clamped to 0..1.
    void setFillAmount(float amount);
    float fillAmount() const { return fillAmount_; }
    void setFillClockwise(bool clockwise);
    bool fillClockwise() const { return fillClockwise_; }

    // `from` at the left (horizontal) or bottom (vertical), `to` at the other side.
    void setGradient(Gradient direction, Color from, Color to);
    Gradient gradient() const { return gradient_; }

    // Clips a simple picture to a circle (round avatars).
    void setCircleMask(bool on);
    bool circleMask() const { return circleMask_; }

    // The sprite's size in canvas units (its natural size), or nothing known: {0, 0}.
    Vec2 naturalSize() const;
    // Sets the object's size to the sprite's natural size.
    void setNativeSize();

    void populate(DrawList& list, const DrawContext& context) override;
    bool hit(Vec2 local) const override;
    const char* typeName() const override { return "Image"; }

private:
    std::string sprite_;
    std::shared_ptr<Texture> texture_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    Gradient gradient_ = Gradient::None;
    Color gradientFrom_;
    Color gradientTo_;
    bool circleMask_ = false;
};

}  // namespace engine
