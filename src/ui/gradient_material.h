#pragma once
// The look a decoration lays over a picture: two colours blended from the picture's bottom
// ("_Color") to its top ("_Color2"), multiplied into the picture. A plain value: each decoration
// keeps its own copies and recolours them without touching the template's.

#include "engine/geometry.h"

namespace engine {
class Attributes;
class Image;
}  // namespace engine

namespace ui {

struct GradientMaterial {
    engine::Color color;   // "_Color", at the bottom
    engine::Color color2;  // "_Color2", at the top

    void applyTo(engine::Image& image) const;
    // A content element's "color" and "color2" (white where absent).
    static GradientMaterial fromContent(engine::Attributes& attributes);
    // The first child element `tag` of a component's element; a missing one is a content error.
    static GradientMaterial childOf(engine::Attributes& attributes, const char* tag);

    friend bool operator==(const GradientMaterial&, const GradientMaterial&) = default;
};

}  // namespace ui
