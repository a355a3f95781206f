#pragma once
// Pictures for drawing: sprites from content/sprites rasterised at the size drawn, and textures
// made from decoded bytes (downloaded avatars).

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/backend.h"

namespace engine {

class Resources;

// What a sprite file says about itself, in canvas units.
struct SpriteInfo {
    Vec2 size;  // natural size
    // 9-slice borders: left, bottom, right, top.
    float left = 0, bottom = 0, right = 0, top = 0;
    bool vector = false;  // an SVG, rasterised at the size drawn
    bool hasBorders() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

// Finds sprites by name: content/sprites/NAME.svg, else NAME.png or NAME.jpg. The SVG root's
// width and height (or its viewBox) give the natural size, and data-slice="left bottom right top"
// the 9-slice borders. A sprite that is missing, or whose name leads out of the content folder,
// is an error naming it, once, and then gives nothing.
//
// SVG rasterisations are cached by name and pixel scale, the scale rounded up to steps of about
// an eighth of an octave so that a tweened scale does not rasterise every frame. The cache is
// bounded in bytes; the least recently used go first. A texture handed out stays valid while its
// holders keep it, even after the cache let it go, but not past the Graphics that made it. The
// cache holds nothing of the scene; App owns it for the run.
class SpriteCache {
public:
    SpriteCache(Resources& resources, ImageCodec& codec, Graphics& graphics);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The sprite's facts, or nullptr when it is missing.
    const SpriteInfo* info(const std::string& name);
    // Whether the resources hold a sprite of that name, without loading it or logging a
    // missing one (for pictures that may or may not exist, like a VIP frame).
    bool exists(const std::string& name) const;
    // The sprite rasterised so that it covers at least `pixelWidth` x `pixelHeight` when drawn
    // over its natural size's aspect; nullptr when missing.
    std::shared_ptr<Texture> texture(const std::string& name, float pixelWidth, float pixelHeight);

    // A texture from PNG or JPEG bytes; nullptr when they do not decode or the picture is over
    // kMaxSide pixels on a side (checked before decoding).
    std::shared_ptr<Texture> fromBytes(const std::string& bytes);
    // The same check and decode, giving the pixels (to be shaped before they become a texture).
    std::optional<Pixels> decode(const std::string& bytes);
    std::shared_ptr<Texture> fromPixels(const Pixels& pixels);
    static constexpr int kMaxSide = 4096;

    // The cache bound in bytes of pixels (default 64 MiB).
    void setCapacity(std::size_t bytes);
    std::size_t cachedBytes() const { return bytes_; }
    // Number of rasterisations and decodes done so far.
    int rasterizations() const { return rasterizations_; }

private:
    struct Source {
        SpriteInfo info;
        std::string file;
        std::string bytes;                // SVG source, kept for rasterising again
        std::shared_ptr<Texture> bitmap;  // PNG or JPEG, decoded once
    };
    struct Entry {
        std::string name;
        int step;
        std::shared_ptr<Texture> texture;
        std::size_t bytes;
    };
    Source* source(const std::string& name);
    void trim();

    Resources& resources_;
    ImageCodec& codec_;
    Graphics& graphics_;
    std::unordered_map<std::string, std::unique_ptr<Source>> sources_;
    std::set<std::string> missing_;
    std::list<Entry> lru_;  // most recently used first
    std::map<std::pair<std::string, int>, std::list<Entry>::iterator> index_;
    std::size_t capacity_ = 64u << 20;
    std::size_t bytes_ = 0;
    int rasterizations_ = 0;
};

}  // namespace engine
