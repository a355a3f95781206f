#pragma once
// Turns the scene tree into a draw list, in tree order, and remembers what it drew so that input
// hits what the player sees.

#include <memory>
#include <optional>
#include <vector>

#include "engine/draw_list.h"
#include "engine/graphic.h"
#include "engine/object.h"

namespace engine {

class World;
class Graphics;
class SpriteCache;
class Fonts;

class Renderer {
public:
    // The caches may be null where nothing draws pictures or text (some tests).
    Renderer(Graphics& graphics, SpriteCache* sprites, Fonts* fonts);

    // Builds the frame's draw list and the hit list. Does not touch the device.
    void build(World& world);
    // Sends the built list to the device and shows it.
    void submit(Color clear);

    // A drawn element that input may hit, topmost last.
    struct Hit {
        Handle<Graphic> graphic;
        Affine toLocal;            // from canvas units to the element's frame
        std::optional<Rect> clip;  // canvas units
    };
    const std::vector<Hit>& hits() const { return hits_; }
    // The topmost element under a canvas point that takes input, or nullptr.
    Graphic* raycast(Vec2 canvasPoint) const;

    const DrawList& drawList() const { return list_; }
    std::int64_t framesDrawn() const { return framesDrawn_; }

    // From canvas units to pixels.
    Affine canvasToPixels() const { return canvasToPixels_; }

    Graphics& graphics() { return graphics_; }
    SpriteCache* sprites() { return sprites_; }
    Fonts* fonts() { return fonts_; }

private:
    void visit(Node& node, const Affine& parent, float alpha, std::optional<Rect> clip,
               bool inputAllowed);

    Graphics& graphics_;
    SpriteCache* sprites_;
    Fonts* fonts_;
    DrawList list_;
    std::vector<Hit> hits_;
    Affine canvasToPixels_;
    float canvasScale_ = 1;
    std::int64_t framesDrawn_ = 0;
};

}  // namespace engine
