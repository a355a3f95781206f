/*
 * Turns a rectangle and a texture or named sprite into coloured triangles. Setters store a value
 * and report a change only when it differs; populate reads them all when the element is drawn. It
 * settles the area, gets the texture, builds a mesh in the element's own frame, then colours the
 * vertices and moves them to pixels. A texture set directly takes precedence over a sprite name.
 */
#include "engine/image.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/image_mesh.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/sprites.h"
#include "engine/world.h"

namespace engine {
namespace {

Color times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void Image::setSprite(std::string name) {
    if (name == sprite_) return;
    sprite_ = std::move(name);
    changed();
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    changed();
}

void Image::setType(Type type) {
    if (type == type_) return;
    type_ = type;
    changed();
}

void Image::setPreserveAspect(bool on) {
    if (on == preserveAspect_) return;
    preserveAspect_ = on;
    changed();
}

void Image::setPixelsPerUnitMultiplier(float multiplier) {
    // populate divides by this value, so it is kept above zero. Limiting it before the comparison
    // also makes a repeated 0 no change.
    multiplier = std::max(multiplier, 0.01f);
    if (multiplier == pixelsPerUnitMultiplier_) return;
    pixelsPerUnitMultiplier_ = multiplier;
    changed();
}

void Image::setFillMethod(FillMethod method) {
    if (method == fillMethod_) return;
    fillMethod_ = method;
    changed();
}

void Image::setFillOrigin(FillOrigin origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    changed();
}

void Image::setFillAmount(float amount) {
    // Limited before the comparison, so setting 1.2 on a full image marks nothing as changed.
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    changed();
}

void Image::setFillClockwise(bool clockwise) {
    if (clockwise == fillClockwise_) return;
    fillClockwise_ = clockwise;
    changed();
}

void Image::setGradient(Gradient direction, Color from, Color to) {
    if (direction == gradient_ && from == gradientFrom_ && to == gradientTo_) return;
    gradient_ = direction;
    gradientFrom_ = from;
    gradientTo_ = to;
    changed();
}

void Image::setCircleMask(bool on) {
    if (on == circleMask_) return;
    circleMask_ = on;
    changed();
}

Vec2 Image::naturalSize() const {
    if (texture_)
        return {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
    if (sprite_.empty()) return {};
    App* app = node().world() != nullptr ? node().world()->app() : nullptr;
    // An image outside a world, or in a world without an app, falls back to the current App. With
    // none at all the size is zero, and setNativeSize then leaves the rectangle alone.
    if (app == nullptr) app = App::current();
    if (app == nullptr) return {};
    const SpriteInfo* info = app->sprites().info(sprite_);
    return info != nullptr ? info->size : Vec2{};
}

void Image::setNativeSize() {
    Vec2 size = naturalSize();
    if (size.x > 0 && size.y > 0) node().rect().setSize(size);
}

bool Image::hit(Vec2 local) const {
    return Graphic::hit(local);
}

void Image::populate(DrawList& list, const DrawContext& ctx) {
    Rect r = node().rect().localRect();
    // Besides skipping invisible work, this keeps the gradient's divisions by r.w and r.h below
    // from dividing by zero.
    if (r.w <= 0 || r.h <= 0) return;
    // Without a renderer there is no sprite cache, so a named sprite draws nothing, while a
    // texture set directly still draws.
    SpriteCache* sprites = ctx.renderer != nullptr ? ctx.renderer->sprites() : nullptr;
    const SpriteInfo* info = nullptr;
    Vec2 natural;
    if (texture_) {
        natural = {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
    } else if (!sprite_.empty()) {
        info = sprites != nullptr ? sprites->info(sprite_) : nullptr;
        if (info == nullptr) return;  // a missing sprite draws nothing
        natural = info->size;
    }
    // Borders come from the sprite's info, so a Sliced image with a texture of its own is drawn by
    // one of the unsliced branches.
    bool sliced = type_ == Type::Sliced && info != nullptr && info->hasBorders();
    Rect area = r;
    if (preserveAspect_ && !sliced && natural.x > 0 && natural.y > 0) area = fitAspect(r, natural);

    // Stays null when neither texture nor sprite is set; the mesh is then still built and handed
    // on without a texture.
    std::shared_ptr<Texture> tex = texture_;
    if (!tex && info != nullptr) {
        // Sliced sprites are rasterised at their natural size (their middle stretches), the
        // others at the size drawn.
        float ppu = ctx.pixelsPerUnit;
        // At 2 pixels per unit, a sliced sprite of 40 by 40 with a multiplier of 4 is requested at
        // 20 by 20, whatever its rectangle. An unsliced area of 100 by 50 is requested at 200 by
        // 100.
        Vec2 px = sliced ? natural * (ppu / pixelsPerUnitMultiplier_) : Vec2{area.w, area.h} * ppu;
        tex = sprites->texture(sprite_, px.x, px.y);
        if (!tex) return;
    }

    ImageMesh mesh;
    if (sliced) {
        Vec2 texels{static_cast<float>(tex->width()), static_cast<float>(tex->height())};
        meshSliced(mesh, area, *info, pixelsPerUnitMultiplier_, texels);
    } else if (type_ == Type::Filled) {
        meshFilled(mesh, area, fillMethod_, fillOrigin_, fillAmount_, fillClockwise_);
    } else if (circleMask_) {
        meshCircle(mesh, area, ctx.pixelsPerUnit);
    } else {
        meshRect(mesh, area, area);
    }
    if (mesh.indices.empty()) return;

    Color base = drawColor();
    // Group alpha comes on top of the element's own: colour alpha 0.5, fade 0.5 and groups 0.5
    // give 0.125 with an untouched tint.
    base.a *= ctx.alpha;
    for (Vertex& v : mesh.vertices) {
        Color c = base;
        if (gradient_ == Gradient::Horizontal) {
            // Measured across the whole rectangle, not the fitted area: a picture covering 50 to
            // 150 of a width of 200 shows the gradient from 0.25 to 0.75.
            c = times(c, lerp(gradientFrom_, gradientTo_, (v.position.x - r.x) / r.w));
        } else if (gradient_ == Gradient::Vertical) {
            c = times(c, lerp(gradientFrom_, gradientTo_, (v.position.y - r.y) / r.h));
        }
        v.color = c;
        // Must follow the gradient, which reads the position in the element's own frame.
        v.position = ctx.toPixels.apply(v.position);
    }
    list.triangles(tex, mesh.vertices, mesh.indices);
}

}  // namespace engine
