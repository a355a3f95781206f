#include "engine/sdl/sdl_images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/sdl/sdl_surface.h"

namespace engine::sdl {
namespace {

// Straight RGBA rows from any surface, which is freed; nothing when empty.
std::optional<Pixels> takeImage(SDL_Surface* surface) {
    Pixels out = takePixels(surface);
    if (out.width <= 0 || out.height <= 0) return std::nullopt;
    return out;
}

SDL_RWops* readFrom(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

namespace {
// IMG_Quit is not counted, so the last codec alive calls it.
int codecsAlive = 0;
}  // namespace

SdlImageCodec::SdlImageCodec() {
    if (codecsAlive++ == 0) IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlImageCodec::~SdlImageCodec() {
    if (--codecsAlive == 0) IMG_Quit();
}

std::optional<Pixels> SdlImageCodec::decode(const std::string& bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = readFrom(bytes);
    if (rw == nullptr) return std::nullopt;
    // Only the picture formats promised; bytes from the network get no other decoder.
    if (IMG_isPNG(rw) == 0 && IMG_isJPG(rw) == 0) {
        SDL_RWclose(rw);
        return std::nullopt;
    }
    return takeImage(IMG_Load_RW(rw, 1));
}

std::optional<Pixels> SdlImageCodec::rasterizeSvg(const std::string& svg, int width, int height) {
    if (svg.empty() || width <= 0 || height <= 0) return std::nullopt;
    SDL_RWops* rw = readFrom(svg);
    if (rw == nullptr) return std::nullopt;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return takeImage(s);
}

bool SdlImageCodec::encodePng(const Pixels& pixels, const std::string& file) {
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() < static_cast<std::size_t>(pixels.width) * pixels.height * 4)
        return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
        pixels.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (s == nullptr) return false;
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine::sdl
