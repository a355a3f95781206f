#pragma once
// A text element: UTF-8 text laid out in its object's rectangle with a font family of the run.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/graphic.h"

namespace engine {

class Fonts;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// Draws UTF-8 text in its rectangle. The font family is a name the run's Fonts knows ("regular",
// "medium", "bold", "quillmoor"); a character the family's font lacks is taken from the next font
// of its fallback chain. Undecodable bytes show as U+FFFD.
//
// Sizes are canvas units. With wrapping on, lines break at word breaks (and between any two CJK
// characters) to fit the rectangle's width; explicit '\n' always breaks. Overflow::Shrink makes a
// text too big for its box smaller, down to minFontSize, until it fits (wrapped, if wrapping).
//
// A box fits a line when it is at least the font size tall; lines below the first add the line
// advance (the font's line skip times lineSpacing).
//
// preferredWidth()/preferredHeight() are right as soon as the text is set: they measure at once
// through the FontEngine, at the canvas scale, with the Fonts of the text's world's run (or of
// App::current() when not yet in a world, or else Fonts::current()). The glyphs are rasterised at
// the size drawn and rendered again only when the text, size, font, wrap width or scale change.
// The Text owns its rendered texture; the Fonts it measures with must outlive it (a run's Fonts
// outlives the run's world).
//
// Blending. The device blends in sRGB, where a half-covered edge pixel of light text on a dark
// ground comes out darker than it would in linear light, so thin light strokes look thinner and
// fainter than the artwork. Light text (luma of its colour at least 0.5) therefore has its alpha
// shaped by a' = a^(1 / 1.7), applied to the glyph coverage in the texture and to the colour's
// alpha times the group alpha at the vertices. The power keeps the two multiplicative
// ((c * a)^p = c^p * a^p), and it matches linear-light blending on our dark grounds to within a
// few levels: white at alpha 38/255 over #322c58 comes out as about 117, as in linear light,
// where a plain blend gives 80. Dark text keeps its plain coverage, since linear light would
// thin it.
class Text : public Graphic {
public:
    enum class Overflow { Overflow, Shrink };

    Text();
    ~Text() override;

    void setText(std::string utf8);
    const std::string& text() const { return text_; }
    void setFont(std::string family);
    const std::string& font() const { return font_; }
    void setFontSize(float units);
    float fontSize() const { return fontSize_; }
    void setAlignment(HAlign h, VAlign v);
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    void setWrap(bool on);
    bool wrap() const { return wrap_; }
    // A multiplier of the font's line height.
    void setLineSpacing(float multiplier);
    float lineSpacing() const { return lineSpacing_; }
    // Extra space between characters, in canvas units.
    void setLetterSpacing(float units);
    float letterSpacing() const { return letterSpacing_; }
    void setOverflow(Overflow overflow);
    Overflow overflow() const { return overflow_; }
    void setMinFontSize(float units);
    float minFontSize() const { return minFontSize_; }

    // The size of the text at fontSize() unwrapped (width) and wrapped at the rectangle's width
    // when wrapping (height), in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;
    // The size after shrinking to fit.
    float shownFontSize() const;
    // Number of lines as laid out in the rectangle.
    int lineCount() const;
    // False when the text overflows its box after any shrinking, or a character is in no font.
    bool fits() const;
    bool hasMissingGlyph() const;
    // The alpha with which text drawn in `color` (its groups' alpha included) covers its ground:
    // light text's is shaped, as above.
    static float blendAlpha(Color color);

    void populate(DrawList& list, const DrawContext& context) override;
    const char* typeName() const override { return "Text"; }

private:
    struct State;
    void layoutInputChanged();
    Fonts* findFonts() const;
    float measureScale() const;
    const State& measured() const;

    std::string text_;
    std::string font_ = "regular";
    float fontSize_ = 32;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    bool wrap_ = false;
    float lineSpacing_ = 1;
    float letterSpacing_ = 0;
    Overflow overflow_ = Overflow::Overflow;
    float minFontSize_ = 10;
    std::uint64_t version_ = 0;  // counts changes that need a new layout
    std::unique_ptr<State> state_;
};

}  // namespace engine
