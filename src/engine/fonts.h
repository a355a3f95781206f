#pragma once
// The run's font families: each a chain of font files in content/fonts, the family's own font
// first, the others filling in the characters it lacks.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class FontEngine;
class Resources;

// Maps family names to fallback chains and opens their fonts through the FontEngine. Known
// families: "regular", "medium", "bold" (Roboto Condensed, then WenQuanYi Micro Hei for Chinese),
// "quillmoor" and "quillmoor-bold" (Vollkorn, then Roboto Condensed for the characters Vollkorn
// lacks such as U+2006, then WenQuanYi), and "chinese" (WenQuanYi, then Roboto Condensed for
// what it lacks, such as U+2012). A font file that cannot be opened is an error naming it,
// once; its place in the chain is then skipped.
//
// Fonts lives as long as its run (App owns it), or as long as a test keeps it. Texts outside any
// run find the newest Fonts alive on their thread through current().
class Fonts {
public:
    Fonts(Resources& resources, FontEngine& engine);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The newest Fonts alive on this thread, or nullptr.
    static Fonts* current();

    FontEngine& engine() { return engine_; }

    // Adds or replaces a family: files relative to content/fonts.
    void defineFamily(std::string name, std::vector<std::string> files);
    bool hasFamily(std::string_view family) const;
    // The chain of a family; an unknown family is "regular".
    const std::vector<std::string>& chain(std::string_view family) const;

    // The FontEngine handle of a font file at a pixel size; -1 when it cannot be opened.
    int open(const std::string& file, int pixelSize);
    // The position in the family's chain of the first font with `ch`; -1 when none has it.
    int pick(std::string_view family, char32_t ch);
    // The handle of the chain's font `index` at a pixel size; falls back to the first font that
    // opens when that one does not.
    int face(std::string_view family, int index, int pixelSize);

private:
    bool hasGlyph(const std::string& file, char32_t ch);

    Resources& resources_;
    FontEngine& engine_;
    std::map<std::string, std::vector<std::string>, std::less<>> families_;
    std::map<std::string, std::string> paths_;  // file -> path given to the engine ("" when absent)
    std::map<std::pair<std::string, int>, int> handles_;
    std::unordered_map<std::string, std::unordered_map<char32_t, bool>> glyphs_;
    Fonts* previous_ = nullptr;
};

}  // namespace engine
