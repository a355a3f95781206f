#pragma once
// Picture decoding and SVG rasterisation through SDL_image.

#include "engine/backend.h"

namespace engine::sdl {

class SdlImageCodec final : public ImageCodec {
public:
    SdlImageCodec();
    ~SdlImageCodec() override;
    std::optional<Pixels> decode(const std::string& bytes) override;
    std::optional<Pixels> rasterizeSvg(const std::string& svg, int width, int height) override;
    bool encodePng(const Pixels& pixels, const std::string& file) override;
};

}  // namespace engine::sdl
