/*
 * Walks the active nodes depth first, recording draw batches and, alongside them, the areas that
 * take input. build() must run before submit(), which replays the batches on the device, and
 * before raycast(), which searches the recorded areas from the top down. Matrices lead from a
 * node's frame to canvas units; a last one turns those into pixels.
 */
#include "engine/renderer.h"

#include <cmath>

#include "engine/backend.h"
#include "engine/node.h"
#include "engine/selectable.h"
#include "engine/world.h"

namespace engine {
namespace {
std::optional<PixelRect> toPixelClip(const std::optional<Rect>& clip, const Affine& toPixels) {
    if (!clip) return std::nullopt;
    Vec2 a = toPixels.apply(clip->min());
    Vec2 b = toPixels.apply(clip->max());
    // The y flip swaps the corners, so they are sorted again. Rounding goes outward to keep partly
    // covered pixels: 10.2 to 20.1 becomes 10 to 21.
    int x1 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    int y1 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    int x2 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    int y2 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    return PixelRect{x1, y1, x2 - x1, y2 - y1};
}
}  // namespace

Renderer::Renderer(Graphics& graphics, SpriteCache* sprites, Fonts* fonts)
    : graphics_(graphics), sprites_(sprites), fonts_(fonts) {}

void Renderer::build(World& world) {
    list_.clear();
    hits_.clear();
    canvasScale_ = world.canvasScale();
    Vec2 pixels = graphics_.pixelSize();
    // Canvas y points up and pixel y down: at scale 2 and a height of 1000 pixels, canvas y 100
    // lands on 800.
    canvasToPixels_ = {canvasScale_, 0, 0, -canvasScale_, 0, pixels.y};
    for (std::size_t i = 0; i < world.rootCount(); ++i)
        visit(*world.root(i), Affine{}, 1, std::nullopt, true);
}

// `alpha`, `clip` and `inputAllowed` are copies, so what a node changes reaches its descendants
// but not its siblings.
void Renderer::visit(Node& node, const Affine& parent, float alpha, std::optional<Rect> clip,
                     bool inputAllowed) {
    if (!node.activeSelf() || !node.alive()) return;
    Affine m = parent * node.rect().localToParent();
    // Groups and masks are gathered in a pass of their own, so they affect this node's graphics
    // whatever the component order.
    for (auto& c : node.components()) {
        if (!c->enabled() || !c->alive()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
            alpha *= g->alpha();
            if (!g->blocksRaycasts()) inputAllowed = false;
        } else if (dynamic_cast<RectMask*>(c.get()) != nullptr) {
            // The clip is an upright rectangle, so a rotated mask clips to its bounding box.
            Rect own = m.bounds(node.rect().localRect());
            clip = clip ? clip->intersect(own) : own;
        }
    }
    if (clip && (clip->w <= 0 || clip->h <= 0)) return;
    list_.setClip(toPixelClip(clip, canvasToPixels_));
    float det = std::fabs(m.a * m.d - m.b * m.c);
    // The root of the determinant gives one average scale: 4 by 1 counts as 2.
    DrawContext ctx{canvasToPixels_ * m, alpha, canvasScale_ * std::sqrt(det), this};
    for (auto& c : node.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (g == nullptr || !g->enabled() || !g->alive()) continue;
        if (alpha > 0 && g->drawAlpha() > 0) g->populate(list_, ctx);
        // A fully transparent element still takes input, as a hit area.
        if (inputAllowed && g->raycastTarget()) hits_.push_back({g, m.inverse(), clip});
    }
    for (std::size_t i = 0; i < node.childCount(); ++i)
        visit(*node.child(i), m, alpha, clip, inputAllowed);
    list_.setClip(toPixelClip(clip, canvasToPixels_));
}

void Renderer::submit(Color clear) {
    graphics_.begin(clear);
    for (auto& b : list_.batches()) {
        graphics_.setClip(b.clip);
        graphics_.draw(b.texture.get(), b.vertices, b.indices);
    }
    // Lifts the last batch's clip so that it does not carry over.
    graphics_.setClip(std::nullopt);
    graphics_.present();
    ++framesDrawn_;
}

Graphic* Renderer::raycast(Vec2 p) const {
    Graphic* margin = nullptr;
    // Later entries were drawn on top. Each is checked again, as it may have been destroyed or
    // disabled since the build.
    for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
        Graphic* g = it->graphic.get();
        if (g == nullptr || !g->isActiveAndEnabled() || !g->raycastTarget()) continue;
        if (it->clip && !it->clip->contains(p)) continue;
        if (!g->hit(it->toLocal.apply(p))) continue;
        if (g->touchMargin()) {
            // Only the topmost margin is remembered; the search goes on for an element beneath it.
            if (margin == nullptr) margin = g;
            continue;
        }
        // A control's margin above the element hit takes the press, unless that element is
        // another control's own.
        if (margin != nullptr && g->node().getInParents<Selectable>() == nullptr) return margin;
        return g;
    }
    return margin;
}

}  // namespace engine
