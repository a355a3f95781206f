#pragma once
// How ImageManager shapes a downloaded picture for display. Pixels are 8-bit RGBA, rows from the
// top (engine::Pixels); the circle geometry counts rows from the bottom.
//
// - A picture exactly s by s is copied as it is; with the mask, every pixel farther than r - 2
//   from the centre (r = width / 2) takes the alpha max(0, r - d) / 2 (a two-pixel fade to a
//   transparent outside), its colour unchanged. No sharpening.
// - Any other picture is scaled bilinearly, keeping its proportions, until its shorter side is
//   t = 2 s, and cut to a t by t square: the middle of a wide picture, the top of a tall or square
//   one. Then the mask (centre (t / 2, t / 2), r = t / 2) when asked, and one pass of a 3 by 3
//   sharpening of the colour channels. Only the square is computed, so a long thin picture costs
//   no more than a square one.

#include "engine/backend.h"

namespace core::image_shaping {

engine::Pixels shapePicture(const engine::Pixels& source, int targetSize, bool applyMask);

// The parts, for the tests.
// The t by t square of `source` scaled so that its shorter side is t.
engine::Pixels scaleAndCut(const engine::Pixels& source, int t);
void applyCircleMask(engine::Pixels& pixels);
void sharpen(engine::Pixels& pixels);

}  // namespace core::image_shaping
