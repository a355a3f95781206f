#pragma once
// Font rasterisation through SDL_ttf.

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend.h"

namespace engine::sdl {

// Opens fonts by file and pixel size. A handle stays valid for the engine's life; behind it at
// most kOpenLimit fonts are open at once (the least recently used is closed and opened again
// when needed), and each file is read into memory once.
class SdlFontEngine final : public FontEngine {
public:
    SdlFontEngine();
    ~SdlFontEngine() override;
    SdlFontEngine(const SdlFontEngine&) = delete;
    SdlFontEngine& operator=(const SdlFontEngine&) = delete;

    int open(const std::string& file, int pixelSize) override;
    bool hasGlyph(int font, char32_t ch) override;
    int ascent(int font) override;
    int descent(int font) override;
    int lineSkip(int font) override;
    int measure(int font, const std::string& utf8) override;
    Pixels render(int font, const std::string& utf8) override;

    static constexpr std::size_t kOpenLimit = 48;

private:
    struct Face {
        std::shared_ptr<std::string> bytes;
        int pixelSize = 0;
        void* font = nullptr;  // TTF_Font*, null while closed
        std::list<int>::iterator recent;
    };
    void* font(int handle);  // opens again if needed; null for a bad handle

    bool initialised_ = false;
    std::vector<Face> faces_;
    std::map<std::pair<std::string, int>, int> opened_;
    std::map<std::string, std::shared_ptr<std::string>> files_;
    std::list<int> recent_;  // open handles, most recently used first
};

}  // namespace engine::sdl
