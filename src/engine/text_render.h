#pragma once
// The glyphs of a laid-out text drawn into one picture, for one texture per text.

#include <string>

#include "engine/backend.h"
#include "engine/text_layout.h"

namespace engine {

class Fonts;

struct TextBitmap {
    Pixels pixels;  // white; alpha carries the (shaped) coverage; empty when nothing shows
    float top = 0;  // pixels from the first line's top down to row 0 (negative: above it)
    Vec2 block;     // the lines' box in pixels: the widest line, first ascent to last descent
};

// Renders a layout, made at any pixel size, at `pixelSize`, keeping its line breaks and scaling
// its positions. Lines are aligned in the block by `align` (0 left, 0.5 centre, 1 right). For
// light text the coverage goes through shapeLightAlpha.
TextBitmap renderText(Fonts& fonts, const std::string& family, const TextLayout& layout,
                      int pixelSize, float lineSpacing, float align, bool light);

// a^(1 / 1.7): light text blended as if in linear light (see Text).
float shapeLightAlpha(float alpha);

}  // namespace engine
