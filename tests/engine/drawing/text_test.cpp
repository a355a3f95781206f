// Text: measuring, wrapping, shrinking, fallback fonts, bad bytes, alignment, blending and the
// rendered-glyph cache.

#include "engine/text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drawing_rig.h"
#include "engine/text_layout.h"

namespace drawing_test {
namespace {

using engine::Text;

// The columns and rows of a frame that differ from the ground, in canvas units (y up).
struct Ink {
    // The bounds start inverted, so the first inked pixel sets all four of them. In a blank frame
    // right stays at -1, which is what any() tests; left and bottom are then meaningless.
    int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
    bool any() const { return right >= 0; }
};

// Reads the red channel alone and takes 64 or more as ink, so it suits light text on a dark
// ground. Text with little red in it would not be seen.
Ink inkOf(const engine::Pixels& p) {
    Ink ink;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4] < 64) continue;
            // Pixel rows run from the top down while the canvas counts upwards. In a frame 200
            // high, row 0 becomes 199 and row 199 becomes 0.
            int cy = p.height - 1 - y;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.bottom = std::min(ink.bottom, cy);
            ink.top = std::max(ink.top, cy);
        }
    }
    return ink;
}

class TextTest : public DrawingTest {
protected:
    // Each call places a new node instead of changing an earlier one, so a test that loops over
    // texts destroys the node at the end of each round.
    Text* text(const std::string& s, engine::Rect r, float size = 24) {
        auto* t = place("text", r)->add<Text>();
        t->setFontSize(size);
        t->setText(s);
        return t;
    }
};

TEST_F(TextTest, PreferredSizeIsRightAsSoonAsTheTextIsSet) {
    auto* t = text("Yahtzee", {10, 80, 180, 40});
    float width = t->preferredWidth();
    EXPECT_GT(width, 40);
    EXPECT_GT(t->preferredHeight(), 24);
    t->setText("Yahtzee Yahtzee");
    float twice = t->preferredWidth();
    // More than double, because the space between the two words adds its own width.
    EXPECT_GT(twice, 2 * width);
    t->setFontSize(48);
    // Going from size 24 to 48 doubles the width. The tolerance is 5 percent of the old width,
    // since glyph advances need not scale exactly.
    EXPECT_NEAR(t->preferredWidth(), 2 * twice, 0.05f * twice);
    // Letter spacing goes between characters; line spacing between lines.
    t->setText("Yahtzee");
    float plain = t->preferredWidth();
    t->setLetterSpacing(3);
    // Seven letters have six gaps, so a spacing of 3 adds 18 units; nothing is added after the
    // last letter.
    EXPECT_NEAR(t->preferredWidth(), plain + 6 * 3, 4);
    t->setLetterSpacing(0);
    t->setText("Yahtzee\nYahtzee");
    float tall = t->preferredHeight();
    t->setLineSpacing(2);
    // Two lines have one gap between them. Doubling the line spacing adds about one line height,
    // which is half of the two-line height.
    EXPECT_NEAR(t->preferredHeight() - tall, tall / 2, tall / 6);
    t->setLineSpacing(1);
    // What is drawn is as wide as what was measured.
    t->setFontSize(24);
    t->setText("Yahtzee Yahtzee");
    Ink ink = inkOf(draw());
    ASSERT_TRUE(ink.any());
    // Both bounds are inclusive, hence the + 1. The 4 units of slack cover side bearings and soft
    // edges, which make ink differ from advance width.
    EXPECT_NEAR(ink.right - ink.left + 1, t->preferredWidth(), 4);
    EXPECT_NEAR(ink.left, 10, 3);
}

TEST_F(TextTest, NotInAWorldItStillMeasures) {
    engine::Node loose("loose");
    auto* t = loose.add<Text>();
    t->setText("Roll");
    EXPECT_GT(t->preferredWidth(), 0);
}

TEST_F(TextTest, ALongTextShrinksToFitItsBox) {
    const std::string long_ = "Congratulations on your fourth win";
    auto* t = text(long_, {10, 80, 120, 40}, 30);
    // Without Shrink the text keeps the size it was given and merely reports that it does not fit.
    EXPECT_FALSE(t->fits());
    EXPECT_EQ(t->shownFontSize(), 30);
    t->setOverflow(Text::Overflow::Shrink);
    t->setMinFontSize(6);
    EXPECT_TRUE(t->fits());
    EXPECT_LT(t->shownFontSize(), 30);
    EXPECT_GE(t->shownFontSize(), 6);
    float shown = t->shownFontSize();
    // The largest size that fits: one pixel more would not.
    Ink ink = inkOf(draw());
    // The upper bound allows 2 units over the 120-wide box for soft edges. The lower bound of 100
    // catches a search that stops at a size much smaller than needed.
    EXPECT_LE(ink.right - ink.left + 1, 122);
    EXPECT_GT(ink.right - ink.left + 1, 100);
    // With wrapping it shrinks less, until the wrapped lines fit.
    t->setWrap(true);
    EXPECT_TRUE(t->fits());
    EXPECT_GT(t->shownFontSize(), shown);
    EXPECT_GE(t->lineCount(), 2);
    // Down to the minimum and no further; then it does not fit.
    t->setWrap(false);
    // The single line needed a size below 20 to fit, so the minimum now stops the shrinking early
    // and the text stays too wide.
    t->setMinFontSize(20);
    EXPECT_EQ(t->shownFontSize(), 20);
    EXPECT_FALSE(t->fits());
}

TEST_F(TextTest, WrapsAtWordBreaksAndBetweenChineseCharacters) {
    // Measures words with the font itself, at the same size as the cases below, so the box widths
    // do not depend on the metrics of one particular font.
    auto* probe = text("", {0, 0, 10, 10});
    auto widthOf = [&](const std::string& s) {
        probe->setText(s);
        return probe->preferredWidth();
    };
    float widestWord =
        std::max({widthOf("alpha"), widthOf("beta"), widthOf("gamma"), widthOf("delta")});
    float widestPair = std::max(widthOf("alpha beta"), widthOf("gamma delta"));
    float threeHan = widthOf("你好世");
    struct Case {
        std::string text;
        float width;
        int lines;
    };
    // One unit more than the widest pair gives two lines, and one more than the widest word gives
    // four. A word without a break stays on one line even in a box 5 wide. Eight Chinese
    // characters at three to a line make 3 + 3 + 2. With room for two, the comma may not start a
    // line, so it takes 好 along: 你, then 好，, then 世界.
    const Case cases[] = {
        {"alpha beta gamma delta", widestPair + 1, 2},
        {"alpha beta gamma delta", widestWord + 1, 4},
        {"alpha beta gamma delta", 1000, 1},
        {"one\ntwo\n\nfour", 1000, 4},
        {"unbreakable", 5, 1},
        {"你好世界你好世界", threeHan + 1, 3},
        {"你好，世界", widthOf("你好") + 1, 3},  // the comma stays with 好
        {"", 100, 0},
    };
    // Holds the height of the latest one-line case, so the order of the cases matters. The first
    // four-line case comes before any one-line case and skips the height check; the one with an
    // empty line comes after and shows that the empty line takes up height too.
    float lineHeight = 0;
    for (const auto& c : cases) {
        auto* t = text(c.text, {0, 0, c.width, 500});
        t->setWrap(true);
        EXPECT_EQ(t->lineCount(), c.lines) << c.text << " in " << c.width;
        if (c.lines == 1) lineHeight = t->preferredHeight();
        if (c.lines == 4 && lineHeight > 0) {
            EXPECT_GT(t->preferredHeight(), 3.5f * lineHeight);
        }
        t->node().destroy();
    }
}

TEST_F(TextTest, FallsBackCharacterByCharacter) {
    struct Case {
        const char* family;
        char32_t ch;
        int font;  // position in the chain
    };
    const Case cases[] = {
        {"regular", U'A', 0},      {"regular", U'\u4F60', 1},   {"bold", U'\u4F60', 1},
        {"quillmoor", U'A', 0},    {"quillmoor", U'\u2006', 1}, {"quillmoor", U'\u4F60', 2},
        {"chinese", U'\u4F60', 0}, {"chinese", U'\u2012', 1},   {"regular", U'\U0010FFFD', -1},
    };
    // The number is a position in the chain of that family, not a global font number. The same
    // Chinese character is at 1 for regular, at 2 for quillmoor and at 0 for chinese; -1 means
    // that no font in the chain has it.
    for (const auto& c : cases)
        EXPECT_EQ(fonts.pick(c.family, c.ch), c.font)
            << c.family << " U+" << std::hex << static_cast<unsigned>(c.ch);

    auto* t = text("Score 你好", {10, 80, 180, 40});
    EXPECT_TRUE(t->fits());
    EXPECT_FALSE(t->hasMissingGlyph());
    EXPECT_GT(t->preferredWidth(), text("Score ", {0, 0, 10, 10})->preferredWidth() + 30);
    Ink ink = inkOf(draw());
    EXPECT_GT(ink.right - ink.left, 80);
    // The four bytes are well-formed UTF-8, so this tests a missing glyph and not a decoding
    // error. A missing glyph makes fits() false whatever the size of the box.
    t->setText("Score \xF4\x8F\xBF\xBD");  // U+10FFFD is in no font
    EXPECT_TRUE(t->hasMissingGlyph());
    EXPECT_FALSE(t->fits());
}

TEST_F(TextTest, InvalidUtf8ShowsReplacementCharacters) {
    // The last entry passes its length because a plain literal would end at the embedded zero
    // byte.
    const std::string bad[] = {"ab\xFF",       "ab\xC3",   "ab\xE2\x82",
                               "\xED\xA0\x80", "\xC0\xAF", std::string("a\0b", 3)};
    for (const auto& s : bad) {
        auto* t = text(s, {10, 80, 180, 40});
        EXPECT_GT(t->preferredWidth(), 0);
        EXPECT_FALSE(t->hasMissingGlyph()) << "U+FFFD is in the regular font";
        draw();
        t->node().destroy();
        // destroy() detaches the node, and its memory is released here, so a glyph or text buffer
        // used after its end would show up within the same round.
        world.collectGarbage();
    }
    // FF can never start a character, and C3 lacks its continuation byte. That makes two
    // replacements, and the bracket after C3 must survive instead of being swallowed with it.
    auto* broken = text("ab\xFF\xC3(", {0, 0, 10, 10});
    auto* replaced = text("ab\xEF\xBF\xBD\xEF\xBF\xBD(", {0, 0, 10, 10});
    EXPECT_EQ(broken->preferredWidth(), replaced->preferredWidth());
}

TEST_F(TextTest, AlignsInItsBox) {
    struct Case {
        engine::HAlign h;
        engine::VAlign v;
        int left, right, bottom, top;  // expected ink bounds, -1: not checked
    };
    const Case cases[] = {
        {engine::HAlign::Left, engine::VAlign::Top, 20, -1, -1, 170},
        {engine::HAlign::Right, engine::VAlign::Bottom, -1, 180, 30, -1},
    };
    // The box spans 20 to 180 both ways. The letters have no descenders and do not fill the line
    // height, so the ink is expected about 10 units inside the box at top and bottom, while left
    // and right lie at the edges.
    auto* t = text("Hh", {20, 20, 160, 160}, 30);
    for (const auto& c : cases) {
        t->setAlignment(c.h, c.v);
        Ink ink = inkOf(draw());
        if (c.left >= 0) {
            EXPECT_NEAR(ink.left, c.left, 4);
        }
        if (c.right >= 0) {
            EXPECT_NEAR(ink.right, c.right, 4);
        }
        if (c.bottom >= 0) {
            EXPECT_NEAR(ink.bottom, c.bottom, 8);
        }
        if (c.top >= 0) {
            EXPECT_NEAR(ink.top, c.top, 12);
        }
    }
    t->setAlignment(engine::HAlign::Center, engine::VAlign::Middle);
    Ink ink = inkOf(draw());
    EXPECT_NEAR((ink.left + ink.right) / 2.f, 100, 3);
    EXPECT_NEAR((ink.bottom + ink.top) / 2.f, 100, 8);
}

TEST_F(TextTest, TranslucentLightTextReadsAsInLinearLight) {
    const engine::Color ground = engine::Color::fromInt(0x322c58ff);
    // At size 150 the stem of the letter is wide enough to cover the centre of the box, where the
    // colour is sampled, without any soft edge.
    auto* t = text("I", {20, 20, 160, 160}, 150);
    t->setFont("bold");
    t->setAlignment(engine::HAlign::Center, engine::VAlign::Middle);
    t->setColor({1, 1, 1, 38 / 255.f});
    auto p = draw(ground);
    // The middle of the stem is fully covered: a plain blend would give 50 + 0.15 * 205 = 80.
    Rgba c = at(p, 100, 100);
    // The ground's red is 0x32 = 50. Blending in linear light takes 50 to about 0.032, adds 0.149
    // of the way to 1 for about 0.176, and returns to about 116, well clear of the plain 80.
    EXPECT_GT(c.r, 105);
    EXPECT_LT(c.r, 135);
    // Dark text is not thickened.
    t->setColor({0, 0, 0, 0.5f});
    // Half-covering black over 50 gives 25 with a plain blend. Linear light would give about 34,
    // outside the tolerance.
    EXPECT_NEAR(at(draw(ground), 100, 100).r, 25, 3);
}

TEST_F(TextTest, GlyphsAreRenderedAgainOnlyWhenSomethingChanged) {
    auto* node = place("label", {10, 80, 180, 40});
    auto* t = node->add<Text>();
    t->setText("Chance");
    draw();
    // The count after the first draw is the baseline. It is taken again after each change that is
    // meant to render, so each check covers one step.
    int renders = fontEngine.renders;
    EXPECT_GT(renders, 0);
    draw();
    t->setColor({0.9f, 0.9f, 1, 0.5f});
    node->rect().setAnchoredPosition({12, 70});
    draw();
    EXPECT_EQ(fontEngine.renders, renders) << "colour and position reuse the glyphs";
    t->setText("Chance!");
    draw();
    EXPECT_GT(fontEngine.renders, renders);
    renders = fontEngine.renders;
    // The text and font size are unchanged here; the node's scale alone must make the cached
    // glyphs unusable, or they would be drawn enlarged and blurred.
    node->rect().setScale({2, 2});
    draw();
    EXPECT_GT(fontEngine.renders, renders) << "a new scale rasterises at the new size";
    renders = fontEngine.renders;
    t->setText("Chance!");
    draw();
    EXPECT_EQ(fontEngine.renders, renders);
    // Starts from a clean world, so any dirty mark afterwards comes from the two setters. Setting
    // a value that is already there must not cause a redraw.
    world.clearDirty();
    t->setFontSize(t->fontSize());
    t->setWrap(t->wrap());
    EXPECT_FALSE(world.dirty());
}

TEST(TextLayoutRules, BreakOpportunities) {
    struct Case {
        char32_t a, b;
        bool breaks;
    };
    // Letters hold together, while Chinese characters and kana may be parted. The full-width comma
    // and the full stop may not start a line, and the opening corner bracket may not end one, so
    // those pairs stay together.
    const Case cases[] = {
        {U'a', U'b', false},           {U'\u4F60', U'\u597D', true},  {U'a', U'\u4F60', true},
        {U'\u4F60', U'\uFF0C', false}, {U'\u300C', U'\u4F60', false}, {U'\u4F60', U'.', false},
        {U'\u3042', U'\u3044', true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::canBreakBetween(c.a, c.b), c.breaks)
            << std::hex << static_cast<unsigned>(c.a) << " " << static_cast<unsigned>(c.b);
}

}  // namespace
}  // namespace drawing_test
