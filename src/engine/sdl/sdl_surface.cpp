/*
 * Copies an SDL surface into tightly packed RGBA rows by way of one fixed format, taking ownership
 * of the surface even when the conversion fails.
 */
#include "engine/sdl/sdl_surface.h"

#include <cstring>

namespace engine::sdl {

Pixels takePixels(SDL_Surface* surface) {
    Pixels out;
    if (surface == nullptr) return out;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) return out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // SDL may pad rows, so pitch can exceed width * 4; copying row by row leaves the padding out.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            out.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
            static_cast<const Uint8*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace engine::sdl
