/*
 * Lays a string out with the fonts of its run, renders it into one texture and draws that as a
 * single quad. Setters that affect the layout raise version_, but nothing is measured until a
 * getter or populate() calls measured(), which rebuilds the cached State when the version, fonts,
 * scale or box differ. A rebuild raises stamp, which populate() compares with its texture's stamp
 * to decide whether to render again. The layout works in pixels at the canvas scale, so units are
 * multiplied by the scale going in and divided by it coming out.
 */
#include "engine/text.h"

#include <algorithm>
#include <cmath>

#include "engine/app.h"
#include "engine/backend.h"
#include "engine/fonts.h"
#include "engine/node.h"
#include "engine/renderer.h"
#include "engine/text_layout.h"
#include "engine/text_render.h"
#include "engine/utf8.h"
#include "engine/world.h"

namespace engine {
namespace {

// The weights sum to 1, so white gives 1. Against the threshold of 0.5, pure green (0.7152) counts
// as light and pure red (0.2126) as dark.
float luma(const Color& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

// Never below 1, so a tiny size still names a real pixel size: 32 units at scale 1.5 give 48, and
// 0.2 units at scale 1 give 1.
int pixelsFor(float units, float scale) {
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

// The share of the free width left of the text: with 40 units free, Center puts 20 there and Right
// all 40.
float alignFactor(HAlign h) {
    return h == HAlign::Left ? 0.f : h == HAlign::Center ? 0.5f : 1.f;
}

}  // namespace

// What the text looked like when last measured and drawn.
struct Text::State {
    // The layout inputs.
    std::uint64_t version = ~std::uint64_t{0};
    Fonts* fonts = nullptr;
    float scale = 0;
    // Stays at {-1, -1} while neither wrapping nor shrinking is on, so resizing the rectangle then
    // costs no new layout.
    Vec2 box{-1, -1};
    // The layouts.
    std::u32string chars;
    TextLayout shown;
    float shownSize = 0;
    float preferredWidth = 0;
    float preferredHeight = 0;
    std::uint64_t stamp = 0;  // counts layouts
    // The Fonts of the renderer that drew it, for texts outside any run.
    Fonts* drawFonts = nullptr;
    // The rendered glyphs.
    std::shared_ptr<Texture> texture;
    // Equals stamp while the texture shows the present layout. Both start at 0, but the first
    // measured() raises stamp, so the first draw with lines to show renders them.
    std::uint64_t textureStamp = 0;
    int texturePixels = 0;
    bool textureLight = false;
    HAlign textureAlign = HAlign::Left;
    float top = 0;  // texture row 0 relative to the first line's top, in pixels
    Vec2 block;     // lines' box in pixels
};

Text::Text() : state_(std::make_unique<State>()) {}
Text::~Text() = default;

void Text::layoutInputChanged() {
    ++version_;
    changed();
}

void Text::setText(std::string utf8) {
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    layoutInputChanged();
}

void Text::setFont(std::string family) {
    if (family == font_) return;
    font_ = std::move(family);
    layoutInputChanged();
}

void Text::setFontSize(float units) {
    units = std::max(units, 0.f);
    if (units == fontSize_) return;
    fontSize_ = units;
    layoutInputChanged();
}

// Alignment leaves the measured layout as it is, so version_ stays put. populate() notices a new
// horizontal alignment through textureAlign; the vertical one only moves the quad.
void Text::setAlignment(HAlign h, VAlign v) {
    if (h == hAlign_ && v == vAlign_) return;
    hAlign_ = h;
    vAlign_ = v;
    changed();
}

void Text::setWrap(bool on) {
    if (on == wrap_) return;
    wrap_ = on;
    layoutInputChanged();
}

void Text::setLineSpacing(float multiplier) {
    if (multiplier == lineSpacing_) return;
    lineSpacing_ = multiplier;
    layoutInputChanged();
}

void Text::setLetterSpacing(float units) {
    if (units == letterSpacing_) return;
    letterSpacing_ = units;
    layoutInputChanged();
}

void Text::setOverflow(Overflow overflow) {
    if (overflow == overflow_) return;
    overflow_ = overflow;
    layoutInputChanged();
}

void Text::setMinFontSize(float units) {
    if (units == minFontSize_) return;
    minFontSize_ = units;
    layoutInputChanged();
}

// drawFonts is reached only when neither the world nor App::current() supplies an App. The result
// can be nullptr, which callers must check.
Fonts* Text::findFonts() const {
    if (World* w = node().world(); w != nullptr && w->app() != nullptr) return &w->app()->fonts();
    if (App* app = App::current()) return &app->fonts();
    if (state_->drawFonts != nullptr) return state_->drawFonts;
    return Fonts::current();
}

// measured() divides by the result, so a scale of zero or less is replaced by 1.
float Text::measureScale() const {
    float scale = 1;
    if (World* w = node().world()) {
        scale = w->canvasScale();
    } else if (App* app = App::current()) {
        scale = app->world().canvasScale();
    }
    return scale > 0 ? scale : 1;
}

// Const for callers, yet it refreshes the State behind state_. The reference is to that one State,
// whose contents a later call may replace.
const Text::State& Text::measured() const {
    State& s = *state_;
    Fonts* fonts = findFonts();
    float scale = measureScale();
    Rect r = node().rect().localRect();
    // The box matters only to wrapping and shrinking.
    Vec2 box = wrap_ || overflow_ == Overflow::Shrink ? Vec2{r.w, r.h} : Vec2{-1, -1};
    // version starts at the largest 64-bit value and version_ at 0, so the first call never
    // returns here.
    if (s.version == version_ && s.fonts == fonts && s.scale == scale && s.box == box) return s;
    // Has to run before version is updated below. When only the box, scale or fonts changed, the
    // decoded characters are reused.
    if (s.version != version_) s.chars = utf8Decode(text_);
    s.version = version_;
    s.fonts = fonts;
    s.scale = scale;
    s.box = box;
    ++s.stamp;
    s.shown = {};
    s.shownSize = fontSize_;
    s.preferredWidth = s.preferredHeight = 0;
    // The keys are stored by now, so this empty result is cached too until an input changes.
    if (fonts == nullptr || fontSize_ <= 0) return s;

    // A wrapWidth of -1 turns wrapping off, so this first pass gives the natural width.
    TextStyle style{font_, pixelsFor(fontSize_, scale), lineSpacing_, letterSpacing_ * scale, -1};
    TextLayout unwrapped = layoutText(*fonts, s.chars, style);
    s.preferredWidth = unwrapped.width / scale;
    TextLayout full;
    if (wrap_) {
        // layoutParagraph() takes a negative width to mean no wrapping, hence the floor of 0.
        style.wrapWidth = std::max(0.f, r.w * scale);
        full = layoutText(*fonts, s.chars, style);
    } else {
        full = std::move(unwrapped);
    }
    s.preferredHeight = full.height() / scale;
    if (overflow_ == Overflow::Shrink) {
        // A minimum above the font size is lowered to it, so shrinking never enlarges the text.
        int minPixels = std::min(pixelsFor(minFontSize_, scale), style.pixelSize);
        if (full.fitsIn({r.w * scale, r.h * scale})) {
            s.shown = std::move(full);
        } else {
            s.shown = fitText(*fonts, s.chars, style, minPixels, {r.w * scale, r.h * scale});
            // Back to units: 24 pixels at scale 1.5 are 16.
            s.shownSize = static_cast<float>(s.shown.pixelSize) / scale;
        }
    } else {
        s.shown = std::move(full);
    }
    return s;
}

float Text::preferredWidth() const {
    return measured().preferredWidth;
}
float Text::preferredHeight() const {
    return measured().preferredHeight;
}
float Text::shownFontSize() const {
    return measured().shownSize;
}
int Text::lineCount() const {
    return static_cast<int>(measured().shown.lines.size());
}
bool Text::hasMissingGlyph() const {
    return measured().shown.missingGlyph;
}

// Without fonts nothing can be measured, so only an empty text counts as fitting. Otherwise the
// box is converted to pixels to match the layout.
bool Text::fits() const {
    const State& s = measured();
    if (s.fonts == nullptr) return text_.empty();
    if (s.shown.missingGlyph) return false;
    Rect r = node().rect().localRect();
    return s.shown.fitsIn({r.w * s.scale, r.h * s.scale});
}

float Text::blendAlpha(Color color) {
    return luma(color) >= 0.5f ? shapeLightAlpha(color.a) : color.a;
}

void Text::populate(DrawList& list, const DrawContext& ctx) {
    if (ctx.renderer == nullptr) return;
    // Set before measured(), which may choose it through findFonts().
    if (state_->drawFonts == nullptr) state_->drawFonts = ctx.renderer->fonts();
    const State& s = measured();
    if (s.fonts == nullptr || s.shown.lines.empty() || s.shownSize <= 0) return;
    int pixels = pixelsFor(s.shownSize, ctx.pixelsPerUnit);
    Color color = drawColor();
    bool light = luma(color) >= 0.5f;
    if (s.textureStamp != s.stamp || s.texturePixels != pixels || s.textureLight != light ||
        s.textureAlign != hAlign_) {
        // s refers to this same State, so what is written through st is what the code below reads
        // from s.
        State& st = *state_;
        TextBitmap bitmap = renderText(*st.fonts, font_, st.shown, pixels, lineSpacing_,
                                       alignFactor(hAlign_), light);
        // An empty bitmap leaves no texture, but the keys below are still recorded, so it is not
        // rendered again on every draw.
        st.texture = bitmap.pixels.width > 0 ? ctx.renderer->graphics().createTexture(bitmap.pixels)
                                             : nullptr;
        st.top = bitmap.top;
        st.block = bitmap.block;
        st.textureStamp = st.stamp;
        st.texturePixels = pixels;
        st.textureLight = light;
        st.textureAlign = hAlign_;
    }
    if (!s.texture) return;

    // Texture pixels per canvas unit.
    float ppu = static_cast<float>(pixels) / s.shownSize;
    Rect r = node().rect().localRect();
    Vec2 block = s.block * (1 / ppu);
    float left = r.x + (r.w - block.x) * alignFactor(hAlign_);
    // Canvas y grows upwards and top is the upper edge. In a rectangle with y 0 and height 100, a
    // block 40 high gets top 70 for Middle, leaving 30 above and below.
    float top = vAlign_ == VAlign::Top      ? r.yMax()
                : vAlign_ == VAlign::Middle ? r.y + (r.h + block.y) / 2
                                            : r.y + block.y;
    // s.top counts downwards, hence the subtraction: a negative value raises the quad above the
    // first line's top.
    top -= s.top / ppu;
    float w = static_cast<float>(s.texture->width()) / ppu;
    float h = static_cast<float>(s.texture->height()) / ppu;
    Vec2 corners[4] = {ctx.toPixels.apply({left, top - h}), ctx.toPixels.apply({left + w, top - h}),
                       ctx.toPixels.apply({left + w, top}), ctx.toPixels.apply({left, top})};
    if (ctx.toPixels.axisAligned()) {
        // Whole pixels keep the glyphs as sharp as they were rendered.
        Vec2 snap{std::round(corners[3].x) - corners[3].x, std::round(corners[3].y) - corners[3].y};
        // One shift for all four corners moves the quad without changing its size.
        for (Vec2& c : corners) c = c + snap;
    }
    color.a *= ctx.alpha;
    color.a = blendAlpha(color);
    // The corners run bottom left, bottom right, top right, top left. v is 1 at the bottom because
    // texture row 0 is the top row.
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Color colors[4] = {color, color, color, color};
    list.quad(s.texture, corners, uvs, colors);
}

}  // namespace engine
