/*
 * Turns characters into lines of positioned runs at a given pixel size, wrapped when asked, and
 * finds the largest size that fits a box. layoutText() picks a font for each character and
 * collects paragraphs between newlines; layoutParagraph() cuts each into unbreakable segments and
 * fills lines greedily, measuring through a Measurer that caches the faces of one style. fitText()
 * repeats the whole layout at different sizes, since line breaks can change with the size. Widths
 * and heights here are in pixels.
 */
#include "engine/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/backend.h"
#include "engine/fonts.h"
#include "engine/utf8.h"

namespace engine {
namespace {

// Spaces after which a line may break; they hang at a line's end.
bool isBreakingSpace(char32_t c) {
    // The no-break space U+00A0 is not in the set, so Latin words joined by it stay on one line.
    // Tabs are not either; callers test for them separately.
    return c == ' ' || c == 0x3000 || c == 0x1680 || c == 0x205F ||
           (c >= 0x2000 && c <= 0x200A && c != 0x2006 && c != 0x2007);
}

// layoutText() drops these before choosing a font, so they take no width and cannot count as
// missing glyphs. A carriage return is among them, so "\r\n" breaks a line just as "\n" does.
bool isInvisible(char32_t c) {
    return c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF ||
           (c < 0x20 && c != '\n' && c != '\t') || c == 0x7F;
}

// Characters that may not start a line.
bool noBreakBefore(char32_t c) {
    static const std::u32string closers =
        U",.!?;:)]}%'\"\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF01\uFF09\u300D\u300F"
        U"\u3011\u3015\u3009\u300B\u3017\u3019\u301B\u2019\u201D\u2026\u30FC\u3005\uFF5E"
        U"\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u30A1\u30A3\u30A5\u30A7"
        U"\u30A9\u30C3\u30E3\u30E5\u30E7";
    return closers.find(c) != std::u32string::npos;
}

// Characters that may not end a line.
bool noBreakAfter(char32_t c) {
    static const std::u32string openers =
        U"([{\uFF08\u300C\u300E\u3010\u3014\u3008\u300A\u3016\u3018\u301A\u2018\u201C";
    return openers.find(c) != std::u32string::npos;
}

// One character with the index of its font in the family's fallback chain, 0 being the family's
// own.
struct Glyph {
    char32_t ch;
    int font;
};

// Measures glyphs for one family and pixel size. It keeps references to the fonts and the style,
// so both must outlive it, and the style must not change while it is in use.
class Measurer {
public:
    Measurer(Fonts& fonts, const TextStyle& style) : fonts_(fonts), style_(style) {}

    int face(int index) {
        if (index < 0) index = 0;
        if (static_cast<std::size_t>(index) >= faces_.size()) faces_.resize(index + 1, -2);
        // -2 marks a face not asked for yet. Any other negative answer is kept as well, so a
        // failed lookup is not repeated, and measure() gives such a face width 0.
        if (faces_[index] == -2)
            faces_[index] = fonts_.face(style_.family, index, style_.pixelSize);
        return faces_[index];
    }

    float measure(int index, const std::string& utf8) {
        int f = face(index);
        return f < 0 || utf8.empty() ? 0.f : static_cast<float>(fonts_.engine().measure(f, utf8));
    }

    // The runs of glyphs [from, to), placed from x = 0.
    std::vector<TextRun> runs(const std::vector<Glyph>& g, std::size_t from, std::size_t to) {
        std::vector<TextRun> out;
        // With letter spacing each character becomes its own run, so that the spacing can go
        // between them. Without it, neighbours in one font are measured together as a single
        // string.
        bool perChar = style_.letterSpacing != 0;
        float x = 0;
        for (std::size_t i = from; i < to;) {
            std::size_t j = i + 1;
            if (!perChar)
                while (j < to && g[j].font == g[i].font) ++j;
            TextRun run;
            run.font = g[i].font;
            for (std::size_t k = i; k < j; ++k)
                utf8Append(run.utf8, g[k].ch == '\t' ? U' ' : g[k].ch);
            run.x = x;
            run.width = measure(run.font, run.utf8);
            // Widths 10 and 12 with spacing 2 put the second run at 12.
            x += run.width + (perChar ? style_.letterSpacing : 0);
            out.push_back(std::move(run));
            i = j;
        }
        return out;
    }

    float spacing() const { return style_.letterSpacing; }

    // Ends at the last glyph without the spacing after it: in the example of runs(), 12 + 12 = 24.
    // Whoever joins two stretches must add the spacing between them.
    float width(const std::vector<Glyph>& g, std::size_t from, std::size_t to) {
        auto r = runs(g, from, to);
        return r.empty() ? 0 : r.back().x + r.back().width;
    }

private:
    Fonts& fonts_;
    const TextStyle& style_;
    std::vector<int> faces_;
};

// Glyph indices: the content is [start, contentEnd) and its trailing spaces are [contentEnd, end).
// "ab cd" gives {0, 2, 3} and {3, 5, 5}.
struct Segment {
    std::size_t start, contentEnd, end;
};

// Pieces that a line may not break inside, each with its trailing spaces.
std::vector<Segment> segments(const std::vector<Glyph>& g) {
    std::vector<Segment> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < g.size(); ++i) {
        bool last = i + 1 == g.size();
        bool space = isBreakingSpace(g[i].ch) || g[i].ch == '\t';
        bool nextSpace = !last && (isBreakingSpace(g[i + 1].ch) || g[i + 1].ch == '\t');
        // Cuts after the last of several spaces, at the end of the text, or between two characters
        // that canBreakBetween() allows.
        bool cut = last || (space && !nextSpace) ||
                   (!space && !nextSpace && canBreakBetween(g[i].ch, g[i + 1].ch));
        if (!cut) continue;
        std::size_t contentEnd = i + 1;
        while (contentEnd > start &&
               (isBreakingSpace(g[contentEnd - 1].ch) || g[contentEnd - 1].ch == '\t'))
            --contentEnd;
        out.push_back({start, contentEnd, i + 1});
        start = i + 1;
    }
    return out;
}

// Trailing spaces are dropped, so they never widen a line. An empty range still gives a line,
// without runs, which is how blank lines keep their height.
TextLine makeLine(Measurer& m, const std::vector<Glyph>& g, std::size_t from, std::size_t to) {
    while (to > from && (isBreakingSpace(g[to - 1].ch) || g[to - 1].ch == '\t')) --to;
    TextLine line;
    line.runs = m.runs(g, from, to);
    if (!line.runs.empty()) line.width = line.runs.back().x + line.runs.back().width;
    return line;
}

void layoutParagraph(Measurer& m, const std::vector<Glyph>& g, float wrap,
                     std::vector<TextLine>& out) {
    // An empty paragraph must still add its one blank line; segments() would yield nothing for it.
    if (wrap < 0 || g.empty()) {
        out.push_back(makeLine(m, g, 0, g.size()));
        return;
    }
    std::size_t lineStart = 0;
    float used = 0;  // width of the line so far, trailing spaces included
    for (const Segment& s : segments(g)) {
        float content = m.width(g, s.start, s.contentEnd);
        float gap = s.start == lineStart ? 0 : m.spacing();
        // Only the content has to fit, since trailing spaces hang. With wrap 100 and 65 used,
        // content of 35 stays and 38 moves to the next line. The first segment of a line is taken
        // whatever its width, so an overlong word overflows rather than leaving an empty line; the
        // 0.01 absorbs float rounding.
        if (s.start != lineStart && used + gap + content > wrap + 0.01f) {
            out.push_back(makeLine(m, g, lineStart, s.start));
            lineStart = s.start;
            used = 0;
            gap = 0;
        }
        // The spaces count once another segment follows them on the line.
        float full = s.end > s.contentEnd ? m.width(g, s.start, s.end) : content;
        used += gap + full;
    }
    out.push_back(makeLine(m, g, lineStart, g.size()));
}

}  // namespace

// Hangul syllables are included, so Korean text may break between syllables and not only at
// spaces.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0x3040 && c <= 0x31FF) || (c >= 0x3200 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// The punctuation rules come first: a break between an ideograph and U+3002 is refused although
// both are CJK. Two Latin letters never break, a Latin letter beside an ideograph may.
bool canBreakBetween(char32_t a, char32_t b) {
    if (noBreakBefore(b) || noBreakAfter(a)) return false;
    return isCjk(a) || isCjk(b);
}

// From the top of the first line to the bottom of the last. descent is negative below the
// baseline: ascent 30, descent -8 and advance 40 give 38 + 80 = 118 for three lines.
float TextLayout::height() const {
    if (lines.empty()) return 0;
    return ascent - descent + lineAdvance * static_cast<float>(lines.size() - 1);
}

// Counts the first line as the pixel size instead of ascent to descent, so a box as tall as the
// font size takes one line: size 32 and advance 40 give 112 for three.
float TextLayout::fitHeight() const {
    if (lines.empty()) return 0;
    return static_cast<float>(pixelSize) + lineAdvance * static_cast<float>(lines.size() - 1);
}

bool TextLayout::fitsIn(Vec2 box) const {
    constexpr float kSlack = 0.5f;  // rounding of measured widths
    return width <= box.x + kSlack && fitHeight() <= box.y + kSlack;
}

TextLayout layoutText(Fonts& fonts, const std::u32string& text, const TextStyle& style) {
    TextLayout out;
    out.pixelSize = style.pixelSize;
    Measurer m(fonts, style);
    // The family's own font sets the metrics for all lines, even those with fallback glyphs.
    int primary = m.face(0);
    if (primary >= 0) {
        FontEngine& e = fonts.engine();
        out.ascent = static_cast<float>(e.ascent(primary));
        out.descent = static_cast<float>(e.descent(primary));
        out.lineAdvance = static_cast<float>(e.lineSkip(primary)) * style.lineSpacing;
    }
    // An empty text has metrics but no lines, so its height is 0.
    if (text.empty()) return out;
    std::vector<Glyph> paragraph;
    auto flush = [&] {
        layoutParagraph(m, paragraph, style.wrapWidth, out.lines);
        paragraph.clear();
    };
    for (char32_t ch : text) {
        if (ch == '\n') {
            flush();
            continue;
        }
        if (isInvisible(ch)) continue;
        int font = ch == '\t' ? 0 : fonts.pick(style.family, ch == '\t' ? U' ' : ch);
        if (font < 0) {
            // The character stays in the layout with the first font, so it still takes its place
            // in the line while the flag reports it.
            out.missingGlyph = true;
            font = 0;
        }
        paragraph.push_back({ch, font});
    }
    // Flushes whatever follows the last newline, even nothing: "a\n" has two lines.
    flush();
    for (auto& l : out.lines) out.width = std::max(out.width, l.width);
    return out;
}

// Only the pixel size varies between tries; the wrap width and letter spacing stay the same number
// of pixels.
TextLayout fitText(Fonts& fonts, const std::u32string& text, TextStyle style, int minPixelSize,
                   Vec2 box) {
    int maxSize = style.pixelSize;
    minPixelSize = std::clamp(minPixelSize, 1, maxSize);
    auto at = [&](int size) {
        style.pixelSize = size;
        return layoutText(fonts, text, style);
    };
    TextLayout full = at(maxSize);
    // When the minimum equals the full size there is nothing to try, and the layout is returned
    // even if it overflows.
    if (full.fitsIn(box) || minPixelSize == maxSize) return full;
    // First guess from the overshoot, then bisect for the largest size that fits.
    float ratio = std::min(full.width > 0 ? box.x / full.width : 1.f,
                           full.fitHeight() > 0 ? box.y / full.fitHeight() : 1.f);
    int lo = minPixelSize, hi = maxSize - 1;
    // From 40 pixels and a box half as wide as the text, the first probe is 20. The clamp keeps it
    // in range for an empty box, where the ratio is 0.
    int guess =
        std::clamp(static_cast<int>(std::floor(static_cast<float>(maxSize) * ratio)), lo, hi);
    TextLayout best;
    bool found = false;
    int probe = guess;
    while (lo <= hi) {
        TextLayout l = at(probe);
        if (l.fitsIn(box)) {
            // lo only moves up after a success, so a later fit is always larger than the one it
            // replaces.
            best = std::move(l);
            found = true;
            lo = probe + 1;
        } else {
            hi = probe - 1;
        }
        // Takes the upper middle: with 10 to 39 and a fit at 20, the range becomes 21 to 39 and
        // the next probe is 30.
        probe = lo + (hi - lo + 1) / 2;
    }
    // If no probe fitted, the text is laid out at the minimum and overflows, which fitsIn() will
    // report.
    return found ? best : at(minPixelSize);
}

}  // namespace engine
