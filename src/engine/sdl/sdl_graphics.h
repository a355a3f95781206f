#pragma once
// Triangles through SDL's renderer into a target texture, which is copied to the window on
// present and read back for screenshots.

#include "engine/backend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class SdlGraphics final : public Graphics {
public:
    explicit SdlGraphics(SDL_Renderer* renderer);
    ~SdlGraphics() override;

    std::shared_ptr<Texture> createTexture(const Pixels& pixels) override;
    Vec2 pixelSize() const override;
    void begin(Color clear) override;
    void setClip(const std::optional<PixelRect>& clip) override;
    void draw(const Texture* texture, const std::vector<Vertex>& vertices,
              const std::vector<int>& indices) override;
    void present() override;
    Pixels readPixels() override;

    // The window's drawable size changed.
    void resize();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* target_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine::sdl
