/*
 * Turns a family name, a character and a pixel size into an open font handle, with fallback along
 * the family's list of files. pick() finds the first file that has the character, and face() opens
 * the file at that index. Paths, handles and glyph answers are cached, failures included, so a bad
 * file is not tried again for every character.
 */
#include "engine/fonts.h"

#include "engine/backend.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine {
namespace {

thread_local Fonts* newestFonts = nullptr;

const char* const kRoboto = "RobotoCondensed-Regular.ttf";
const char* const kRobotoMedium = "RobotoCondensed-Medium.ttf";
const char* const kRobotoBold = "RobotoCondensed-Bold.ttf";
const char* const kVollkorn = "Vollkorn-Regular.ttf";
const char* const kVollkornBold = "Vollkorn-Bold.ttf";
const char* const kChinese = "wqy-microhei.ttc";

// Glyph queries do not depend on size; they use one modest size.
constexpr int kProbeSize = 16;

}  // namespace

Fonts::Fonts(Resources& resources, FontEngine& engine)
    : resources_(resources), engine_(engine), previous_(newestFonts) {
    newestFonts = this;
    defineFamily("regular", {kRoboto, kChinese});
    defineFamily("medium", {kRobotoMedium, kChinese});
    defineFamily("bold", {kRobotoBold, kChinese});
    defineFamily("quillmoor", {kVollkorn, kRoboto, kChinese});
    defineFamily("quillmoor-bold", {kVollkornBold, kRobotoBold, kChinese});
    defineFamily("chinese", {kChinese, kRoboto});
}

// With instances nested and destroyed in reverse order, current() returns to the outer one.
Fonts::~Fonts() {
    if (newestFonts == this) newestFonts = previous_;
}

Fonts* Fonts::current() {
    return newestFonts;
}

void Fonts::defineFamily(std::string name, std::vector<std::string> files) {
    families_[std::move(name)] = std::move(files);
}

bool Fonts::hasFamily(std::string_view family) const {
    return families_.find(family) != families_.end();
}

const std::vector<std::string>& Fonts::chain(std::string_view family) const {
    auto it = families_.find(family);
    // The constructor defines "regular", so this second search succeeds and an unknown family
    // still gets a chain.
    if (it == families_.end()) it = families_.find(std::string_view("regular"));
    return it->second;
}

int Fonts::open(const std::string& file, int pixelSize) {
    // Sizes below 1 share the cache entry of size 1.
    if (pixelSize < 1) pixelSize = 1;
    auto key = std::make_pair(file, pixelSize);
    if (auto it = handles_.find(key); it != handles_.end()) return it->second;
    // An empty path marks a file that is missing or would not open; fresh limits the error
    // messages to the first attempt.
    auto [pathIt, fresh] = paths_.try_emplace(file);
    if (fresh) {
        auto path = resources_.resolve("fonts/" + file);
        if (path) {
            pathIt->second = path->string();
        } else {
            logError("Font file fonts/{} is missing from the content folder", file);
        }
    }
    int handle = -1;
    if (!pathIt->second.empty()) {
        handle = engine_.open(pathIt->second, pixelSize);
        if (handle < 0 && fresh) logError("Font file fonts/{} cannot be opened", file);
        // One failure rules the file out for sizes not yet opened; handles already cached stay in
        // use.
        if (handle < 0) pathIt->second.clear();
    }
    handles_[key] = handle;
    return handle;
}

bool Fonts::hasGlyph(const std::string& file, char32_t ch) {
    auto& known = glyphs_[file];
    if (auto it = known.find(ch); it != known.end()) return it->second;
    int handle = open(file, kProbeSize);
    bool has = handle >= 0 && engine_.hasGlyph(handle, ch);
    known[ch] = has;
    return has;
}

int Fonts::pick(std::string_view family, char32_t ch) {
    const auto& files = chain(family);
    for (std::size_t i = 0; i < files.size(); ++i)
        if (hasGlyph(files[i], ch)) return static_cast<int>(i);
    return -1;
}

int Fonts::face(std::string_view family, int index, int pixelSize) {
    const auto& files = chain(family);
    // pick() returns -1 when no file has the character; that falls through to the first file that
    // opens.
    if (index >= 0 && index < static_cast<int>(files.size())) {
        int h = open(files[index], pixelSize);
        if (h >= 0) return h;
    }
    for (const auto& f : files)
        if (int h = open(f, pixelSize); h >= 0) return h;
    return -1;
}

}  // namespace engine
