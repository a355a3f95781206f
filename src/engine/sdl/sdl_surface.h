#pragma once
// Straight RGBA pixels from an SDL surface, which this call frees.

#include <SDL.h>

#include "engine/backend.h"

namespace engine::sdl {

// Converts and frees `surface`; empty pixels when it is null or cannot be converted.
Pixels takePixels(SDL_Surface* surface);

}  // namespace engine::sdl
