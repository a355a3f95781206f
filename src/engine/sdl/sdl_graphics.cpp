/*
 * Draws each frame as triangles into an offscreen texture and then copies that to the window. A
 * frame runs begin(), then setClip() and draw() as often as needed, then present(). The texture
 * keeps its contents after present(), so readPixels() can still fetch the finished frame. The
 * renderer is borrowed and has to outlive this object and the textures it makes.
 */
#include "engine/sdl/sdl_graphics.h"

#include <SDL.h>

#include <stdexcept>

namespace engine::sdl {
namespace {

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* texture, int w, int h) : texture_(texture) {
        width_ = w;
        height_ = h;
    }
    ~SdlTexture() override { SDL_DestroyTexture(texture_); }
    SDL_Texture* get() const { return texture_; }

private:
    SDL_Texture* texture_;
};

}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* renderer) : renderer_(renderer) {
    resize();
}

SdlGraphics::~SdlGraphics() {
    if (target_ != nullptr) SDL_DestroyTexture(target_);
}

void SdlGraphics::resize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The null check lets a call after a failed creation try again, although the size was already
    // stored.
    if (w == width_ && h == height_ && target_ != nullptr) return;
    if (target_ != nullptr) SDL_DestroyTexture(target_);
    width_ = w;
    height_ = h;
    target_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (target_ == nullptr)
        throw std::runtime_error(std::string("render target: ") + SDL_GetError());
}

std::shared_ptr<Texture> SdlGraphics::createTexture(const Pixels& p) {
    if (p.width <= 0 || p.height <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                       SDL_TEXTUREACCESS_STATIC, p.width, p.height);
    if (t == nullptr) return nullptr;
    // Rows are packed at 4 bytes a pixel, so rgba must hold width * height * 4 bytes: 20000 for a
    // 100 by 50 picture, in rows of 400.
    SDL_UpdateTexture(t, nullptr, p.rgba.data(), p.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(t, p.width, p.height);
}

Vec2 SdlGraphics::pixelSize() const {
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

void SdlGraphics::begin(Color clear) {
    resize();
    SDL_SetRenderTarget(renderer_, target_);
    // Channels are taken as 0 to 1 and truncated, so 0.5 gives 127; the alpha of `clear` is
    // ignored and the target starts opaque.
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(clear.r * 255),
                           static_cast<Uint8>(clear.g * 255), static_cast<Uint8>(clear.b * 255),
                           255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    // Untextured triangles blend with the draw blend mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlGraphics::setClip(const std::optional<PixelRect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlGraphics::draw(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    // Clamps, then rounds by adding a half: 0.5 gives 128, and values above 1 stay at 255 instead
    // of wrapping.
    auto channel = [](float c) {
        return static_cast<Uint8>(c <= 0 ? 0 : c >= 1 ? 255 : c * 255 + 0.5f);
    };
    for (auto& x : vertices)
        v.push_back(
            {{x.position.x, x.position.y},
             {channel(x.color.r), channel(x.color.g), channel(x.color.b), channel(x.color.a)},
             {x.uv.x, x.uv.y}});
    // The cast is unchecked, so a texture must come from createTexture() of this class; null draws
    // plain vertex colours.
    SDL_Texture* t = texture ? static_cast<const SdlTexture*>(texture)->get() : nullptr;
    SDL_RenderGeometry(renderer_, t, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlGraphics::present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    // Selects the target again so that later drawing does not land on the window.
    SDL_SetRenderTarget(renderer_, target_);
}

Pixels SdlGraphics::readPixels() {
    Pixels p;
    p.width = width_;
    p.height = height_;
    // Widened before multiplying so that a large surface does not overflow int.
    p.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, p.rgba.data(), width_ * 4);
    return p;
}

}  // namespace engine::sdl
