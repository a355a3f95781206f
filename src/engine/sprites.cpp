/*
 * Finds sprites by name in the content folder and supplies textures for them, drawing SVGs at
 * about the size asked for. source() reads a file once and remembers both successes and failures;
 * info() and texture() build on it. A bitmap has one texture at its own size, while an SVG keeps
 * its bytes and gets a texture for each size step. Those SVG textures live in a list ordered by
 * last use, with an index into it, and trim() drops the oldest beyond the capacity. Images handed
 * in as bytes or pixels take a separate path that checks their size and caches nothing.
 */
#include "engine/sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine {
namespace {

constexpr int kMaxRaster = 2048;
// Neighbouring steps differ by a factor of 2^(1/8), about 1.09, so a slowly growing sprite reuses
// a texture for several sizes.
constexpr float kStepsPerOctave = 8;

// A length attribute in user units ("24", "24px"); 0 for percentages or nothing.
float length(const pugi::xml_attribute& a) {
    const char* text = a.value();
    char* end = nullptr;
    float v = std::strtof(text, &end);
    // Nothing parsed means a missing or non-numeric attribute.
    if (end == text || v <= 0) return 0;
    while (*end == ' ') ++end;
    // "50%" stops at the percent sign and gives 0, which leaves the size to the viewBox.
    if (*end != '\0' && std::strcmp(end, "px") != 0) return 0;
    return v;
}

std::vector<float> numbers(const char* text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    std::vector<float> out;
    // Reading stops at the first thing that is not a number; callers check the count, so a broken
    // list is ignored as a whole.
    for (float v; in >> v;) out.push_back(v);
    return out;
}

// The natural size and slice borders of an SVG; nothing when it has no size.
std::optional<SpriteInfo> readSvg(const std::string& bytes) {
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size())) return std::nullopt;
    pugi::xml_node svg = doc.document_element();
    if (std::strcmp(svg.name(), "svg") != 0) return std::nullopt;
    SpriteInfo info;
    info.vector = true;
    info.size = {length(svg.attribute("width")), length(svg.attribute("height"))};
    auto box = numbers(svg.attribute("viewBox").value());
    // The viewBox fills in only what width and height leave open: with "0 0 200 100" and a height
    // of 50 alone, the width becomes 50 * 200 / 100 = 100.
    if (box.size() == 4) {
        if (info.size.x <= 0 && info.size.y <= 0) {
            info.size = {box[2], box[3]};
        } else if (info.size.x <= 0 && box[3] > 0) {
            info.size.x = info.size.y * box[2] / box[3];
        } else if (info.size.y <= 0 && box[2] > 0) {
            info.size.y = info.size.x * box[3] / box[2];
        }
    }
    // Both sides must be positive, as texture() divides by them.
    if (info.size.x <= 0 || info.size.y <= 0) return std::nullopt;
    auto slice = numbers(svg.attribute("data-slice").value());
    // The order is left, bottom, right, top.
    if (slice.size() == 4) {
        info.left = std::max(0.f, slice[0]);
        info.bottom = std::max(0.f, slice[1]);
        info.right = std::max(0.f, slice[2]);
        info.top = std::max(0.f, slice[3]);
    }
    return info;
}

std::uint32_t bigEndian(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // The caller makes sure the bytes exist. The cast keeps bytes above 0x7F from being
    // sign-extended; 01 2C gives 300.
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The dimensions a PNG or JPEG declares, read from its header without decoding it.
std::optional<std::pair<std::uint32_t, std::uint32_t>> declaredSize(const std::string& b) {
    static const char png[] = "\x89PNG\r\n\x1a\n";
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of type, then
    // width and height.
    if (b.size() >= 24 && b.compare(0, 8, png, 8) == 0 && b.compare(12, 4, "IHDR") == 0)
        return std::make_pair(bigEndian(b, 16, 4), bigEndian(b, 20, 4));
    if (b.size() < 4 || static_cast<unsigned char>(b[0]) != 0xFF ||
        static_cast<unsigned char>(b[1]) != 0xD8)
        return std::nullopt;
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[i]) != 0xFF) return std::nullopt;
        unsigned marker = static_cast<unsigned char>(b[i + 1]);
        if (marker == 0xFF) {
            ++i;  // fill byte
            continue;
        }
        // These markers stand alone, with no length after them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        std::uint32_t size = bigEndian(b, i + 2, 2);
        // Start-of-frame markers carry the dimensions; the three left out share the number range
        // but hold other data.
        bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 9 > b.size()) return std::nullopt;
            // The height comes first in the segment, so the reads are swapped to return width,
            // then height.
            return std::make_pair(bigEndian(b, i + 7, 2), bigEndian(b, i + 5, 2));
        }
        // Image data or the end came before any frame header. A length below 2 is invalid because
        // it counts its own two bytes.
        if (marker == 0xDA || marker == 0xD9 || size < 2) return std::nullopt;
        // Skips the marker and the segment: a length of 16 moves on by 18.
        i += 2 + size;
    }
    return std::nullopt;
}

}  // namespace

SpriteCache::SpriteCache(Resources& resources, ImageCodec& codec, Graphics& graphics)
    : resources_(resources), codec_(codec), graphics_(graphics) {}

SpriteCache::~SpriteCache() = default;

// Looks only for a file, without reading it, so a sprite that exists may still fail to load.
bool SpriteCache::exists(const std::string& name) const {
    if (name.empty()) return false;
    if (sources_.count(name) != 0) return true;
    for (const char* ext : {".svg", ".png", ".jpg", ".jpeg"})
        if (resources_.exists("sprites/" + name + ext)) return true;
    return false;
}

SpriteCache::Source* SpriteCache::source(const std::string& name) {
    if (auto it = sources_.find(name); it != sources_.end()) return it->second.get();
    if (missing_.count(name) != 0) return nullptr;
    auto src = std::make_unique<Source>();
    // The first extension found decides. If that file is broken the search ends, and a PNG beside
    // a broken SVG is not tried.
    for (const char* ext : {".svg", ".png", ".jpg", ".jpeg"}) {
        std::string file = "sprites/" + name + ext;
        auto bytes = name.empty() ? std::nullopt : resources_.read(file);
        if (!bytes) continue;
        // Also marks that a file was found, so that a broken sprite does not get the "not found"
        // error too.
        src->file = file;
        if (std::strcmp(ext, ".svg") == 0) {
            auto info = readSvg(*bytes);
            if (!info) {
                logError("Sprite '{}' ({}) has no size or does not parse", name, file);
                break;
            }
            src->info = *info;
            // Kept because each new size step rasterises from the source again.
            src->bytes = std::move(*bytes);
        } else {
            auto pixels = codec_.decode(*bytes);
            ++rasterizations_;
            if (pixels) src->bitmap = graphics_.createTexture(*pixels);
            if (!src->bitmap) {
                logError("Sprite '{}' ({}) does not decode", name, file);
                break;
            }
            src->info.size = {static_cast<float>(pixels->width),
                              static_cast<float>(pixels->height)};
        }
        return sources_.emplace(name, std::move(src)).first->second.get();
    }
    if (src->file.empty()) logError("Sprite '{}' not found in the content folder", name);
    // Remembered so that later calls neither search the folder again nor repeat the error.
    missing_.insert(name);
    return nullptr;
}

const SpriteInfo* SpriteCache::info(const std::string& name) {
    Source* s = source(name);
    return s != nullptr ? &s->info : nullptr;
}

std::shared_ptr<Texture> SpriteCache::texture(const std::string& name, float pixelWidth,
                                              float pixelHeight) {
    Source* src = source(name);
    if (src == nullptr) return nullptr;
    // The requested size matters only for vector sprites.
    if (src->bitmap) return src->bitmap;
    Vec2 size = src->info.size;
    float scale =
        std::max({std::fabs(pixelWidth) / size.x, std::fabs(pixelHeight) / size.y, 1e-3f});
    // Rounds up, so the texture is not smaller than asked: 24 units at 30 pixels is scale 1.25,
    // which gives step 3, scale 1.297 and 32 pixels. The small subtraction keeps an exact step
    // from slipping to the next through rounding.
    int step = static_cast<int>(std::ceil(std::log2(scale) * kStepsPerOctave - 1e-3f));
    scale = std::exp2(static_cast<float>(step) / kStepsPerOctave);
    // Limits the longer side: a sprite 1024 units wide is drawn at no more than twice its size.
    scale = std::min(scale, kMaxRaster / std::max(size.x, size.y));
    auto key = std::make_pair(name, step);
    if (auto it = index_.find(key); it != index_.end()) {
        // Moving the node within the list leaves the iterators in index_ valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        return it->second->texture;
    }
    int w = std::max(1, static_cast<int>(std::ceil(size.x * scale - 1e-3f)));
    int h = std::max(1, static_cast<int>(std::ceil(size.y * scale - 1e-3f)));
    auto pixels = codec_.rasterizeSvg(src->bytes, w, h);
    ++rasterizations_;
    std::shared_ptr<Texture> tex = pixels ? graphics_.createTexture(*pixels) : nullptr;
    if (!tex) {
        logError("Sprite '{}' ({}) could not be rasterised at {}x{}", name, src->file, w, h);
        return nullptr;
    }
    // Counts four bytes for each pixel.
    std::size_t bytes = static_cast<std::size_t>(tex->width()) * tex->height() * 4;
    lru_.push_front({name, step, tex, bytes});
    index_[key] = lru_.begin();
    bytes_ += bytes;
    trim();
    return tex;
}

void SpriteCache::setCapacity(std::size_t bytes) {
    capacity_ = bytes;
    trim();
}

void SpriteCache::trim() {
    // The newest entry stays even when it alone is over the bound.
    while (bytes_ > capacity_ && lru_.size() > 1) {
        // The index entry goes first, since its key is read from the node about to be removed. A
        // texture still held elsewhere lives on; only the cache's share is dropped.
        Entry& old = lru_.back();
        bytes_ -= old.bytes;
        index_.erase({old.name, old.step});
        lru_.pop_back();
    }
}

std::optional<Pixels> SpriteCache::decode(const std::string& bytes) {
    // The header is checked first, so an image that declares too large a size is refused before
    // its pixels are decoded. Data that is neither PNG nor JPEG declares no size and is refused as
    // well.
    auto declared = declaredSize(bytes);
    if (!declared || declared->first == 0 || declared->second == 0 ||
        declared->first > static_cast<std::uint32_t>(kMaxSide) ||
        declared->second > static_cast<std::uint32_t>(kMaxSide))
        return std::nullopt;
    ++rasterizations_;
    return codec_.decode(bytes);
}

std::shared_ptr<Texture> SpriteCache::fromBytes(const std::string& bytes) {
    auto pixels = decode(bytes);
    return pixels ? fromPixels(*pixels) : nullptr;
}

std::shared_ptr<Texture> SpriteCache::fromPixels(const Pixels& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.width > kMaxSide ||
        pixels.height > kMaxSide ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4)
        return nullptr;
    return graphics_.createTexture(pixels);
}

}  // namespace engine
