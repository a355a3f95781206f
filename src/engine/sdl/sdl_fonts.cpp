/*
 * Measures and draws text through SDL_ttf, behind integer handles that are indexes into faces_.
 * open() maps a file and size to a handle, and the other calls pass that handle to font(), which
 * opens the face again if it was closed and marks it most recently used. SDL_ttf keeps reading
 * from the file bytes while a font is open, so they stay in memory, shared by the sizes of one
 * file.
 */
#include "engine/sdl/sdl_fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/sdl/sdl_surface.h"

namespace engine::sdl {
namespace {

TTF_Font* ttf(void* p) {
    return static_cast<TTF_Font*>(p);
}

std::shared_ptr<std::string> readFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream out;
    out << in.rdbuf();
    return std::make_shared<std::string>(out.str());
}

}  // namespace

SdlFontEngine::SdlFontEngine() {
    initialised_ = TTF_Init() == 0;
}

SdlFontEngine::~SdlFontEngine() {
    // Fonts have to be closed before TTF_Quit and while the bytes they read from still exist; the
    // members go only after this body.
    for (auto& f : faces_)
        if (f.font != nullptr) TTF_CloseFont(ttf(f.font));
    if (initialised_) TTF_Quit();
}

int SdlFontEngine::open(const std::string& file, int pixelSize) {
    if (!initialised_ || pixelSize < 1) return -1;
    auto key = std::make_pair(file, pixelSize);
    if (auto it = opened_.find(key); it != opened_.end()) return it->second;
    auto& bytes = files_[file];
    // A failed read leaves a null entry, so a later open() of the same file tries again.
    if (!bytes) bytes = readFile(file);
    if (!bytes || bytes->empty()) return -1;
    Face face;
    face.bytes = bytes;
    face.pixelSize = pixelSize;
    faces_.push_back(face);
    int handle = static_cast<int>(faces_.size()) - 1;
    if (font(handle) == nullptr) {
        // A face that failed to open never reached recent_, so dropping it leaves no stale handle
        // there, and its index goes to the next face.
        faces_.pop_back();
        return -1;
    }
    opened_[key] = handle;
    return handle;
}

void* SdlFontEngine::font(int handle) {
    if (handle < 0 || handle >= static_cast<int>(faces_.size())) return nullptr;
    Face& f = faces_[handle];
    if (f.font != nullptr) {
        recent_.splice(recent_.begin(), recent_, f.recent);
        return f.font;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(f.bytes->data(), static_cast<int>(f.bytes->size()));
    f.font = rw != nullptr ? TTF_OpenFontRW(rw, 1, f.pixelSize) : nullptr;
    if (f.font == nullptr) return nullptr;
    recent_.push_front(handle);
    f.recent = recent_.begin();
    // The newcomer sits at the front, so opening a 49th font closes the one at the back, not the
    // one returned.
    while (recent_.size() > kOpenLimit) {
        Face& old = faces_[recent_.back()];
        TTF_CloseFont(ttf(old.font));
        old.font = nullptr;
        recent_.pop_back();
    }
    return f.font;
}

bool SdlFontEngine::hasGlyph(int handle, char32_t ch) {
    void* f = font(handle);
    return f != nullptr && TTF_GlyphIsProvided32(ttf(f), static_cast<Uint32>(ch)) != 0;
}

int SdlFontEngine::ascent(int handle) {
    void* f = font(handle);
    return f != nullptr ? TTF_FontAscent(ttf(f)) : 0;
}

int SdlFontEngine::descent(int handle) {
    void* f = font(handle);
    return f != nullptr ? TTF_FontDescent(ttf(f)) : 0;
}

int SdlFontEngine::lineSkip(int handle) {
    void* f = font(handle);
    return f != nullptr ? TTF_FontLineSkip(ttf(f)) : 0;
}

int SdlFontEngine::measure(int handle, const std::string& utf8) {
    void* f = font(handle);
    int w = 0, h = 0;
    if (f == nullptr || utf8.empty() || TTF_SizeUTF8(ttf(f), utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

Pixels SdlFontEngine::render(int handle, const std::string& utf8) {
    Pixels out;
    void* f = font(handle);
    if (f == nullptr) return out;
    // Set before drawing so that empty text, or text that fails to draw, still has the font's
    // height with width 0.
    out.height = TTF_FontHeight(ttf(f));
    if (utf8.empty()) return out;
    Pixels drawn =
        takePixels(TTF_RenderUTF8_Blended(ttf(f), utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (drawn.width > 0) out = std::move(drawn);
    return out;
}

}  // namespace engine::sdl
