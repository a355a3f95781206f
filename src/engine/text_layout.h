#pragma once
// Line breaking and fitting of text, in the pixels of one font size.

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Fonts;

struct TextStyle {
    std::string family = "regular";
    int pixelSize = 16;
    float lineSpacing = 1;    // multiplier of the font's line skip
    float letterSpacing = 0;  // pixels added after each character but a line's last
    float wrapWidth = -1;     // pixels; negative: break at '\n' only
};

// Characters of one line drawn with one font of the family's chain.
struct TextRun {
    int font = 0;  // position in the chain
    std::string utf8;
    float x = 0;  // pixels from the line's start
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;  // without trailing spaces
};

// The lines of a text laid out at one pixel size. Lines are `lineAdvance` apart; the first
// baseline lies `ascent` below the top.
struct TextLayout {
    int pixelSize = 0;
    std::vector<TextLine> lines;
    float ascent = 0;
    float descent = 0;  // negative
    float lineAdvance = 0;
    float width = 0;  // the widest line
    bool missingGlyph = false;

    // From the first line's ascent to the last line's descent; 0 without lines.
    float height() const;
    // The height that must fit a box: like height(), but a line takes only its font size, so a
    // single line fits a box as tall as its font size.
    float fitHeight() const;
    bool fitsIn(Vec2 box) const;
};

// Whether a character belongs to the scripts that may break between any two characters.
bool isCjk(char32_t ch);
// Whether a line may break between `a` and `b` (besides after spaces).
bool canBreakBetween(char32_t a, char32_t b);

// Lays out code points (already decoded; '\n' breaks a line, '\r' and other controls are
// dropped, '\t' reads as a space).
TextLayout layoutText(Fonts& fonts, const std::u32string& text, const TextStyle& style);

// The layout at the largest pixel size from `minPixelSize` to style.pixelSize that fits `box`
// (pixels; with wrapping, wrapped at the box's width). At minPixelSize when none fits.
TextLayout fitText(Fonts& fonts, const std::u32string& text, TextStyle style, int minPixelSize,
                   Vec2 box);

}  // namespace engine
