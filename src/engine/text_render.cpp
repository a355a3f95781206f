/*
 * Draws the runs of a layout with the font engine and merges them into one white picture whose
 * alpha is the text's coverage. The work takes two passes, because a line can only be aligned once
 * the widest line is known, and row 0 can only be placed once the highest piece is known. A last
 * pass sends the alpha through a lookup table, which bends it for light text.
 */
#include "engine/text_render.h"

#include <algorithm>
#include <cmath>

#include "engine/fonts.h"

namespace engine {

float shapeLightAlpha(float alpha) {
    constexpr float kGamma = 1.7f;
    return alpha <= 0 ? 0 : alpha >= 1 ? 1 : std::pow(alpha, 1 / kGamma);
}

TextBitmap renderText(Fonts& fonts, const std::string& family, const TextLayout& layout,
                      int pixelSize, float lineSpacing, float align, bool light) {
    TextBitmap bitmap;
    FontEngine& engine = fonts.engine();
    int primary = fonts.face(family, 0, pixelSize);
    // Without lines, size() - 1 further down would wrap around, and a layout size of 0 would
    // divide by zero in k.
    if (primary < 0 || layout.lines.empty() || layout.pixelSize <= 0) return bitmap;
    // The layout's line breaks, with positions scaled to the size drawn.
    float k = static_cast<float>(pixelSize) / static_cast<float>(layout.pixelSize);
    // Only x positions are scaled by k; vertical measures are taken afresh from the first font at
    // the drawn size. A layout made at 20 and drawn at 30 has k = 1.5, so a run at x 12 lands at
    // 18.
    float ascent = static_cast<float>(engine.ascent(primary));
    float advance = static_cast<float>(engine.lineSkip(primary)) * lineSpacing;
    struct Piece {
        Pixels pixels;
        int x, y;
    };
    std::vector<std::vector<Piece>> lines;
    std::vector<int> widths;
    int blockWidth = 0, minY = 0, maxY = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        auto& pieces = lines.emplace_back();
        int width = 0;
        float baseline = ascent + advance * static_cast<float>(i);
        for (const TextRun& run : layout.lines[i].runs) {
            int face = fonts.face(family, run.font, pixelSize);
            // A run without a face leaves a gap, since the later runs keep their own x.
            if (face < 0) continue;
            // Subtracting the face's own ascent puts fonts of different heights on one baseline.
            // With a first ascent of 20, a run whose font has ascent 26 gets y = -6 on the first
            // line, and the picture grows by 6 rows at the top.
            Piece p{engine.render(face, run.utf8), static_cast<int>(std::lround(run.x * k)),
                    static_cast<int>(std::lround(baseline)) - engine.ascent(face)};
            width = std::max(width, p.x + p.pixels.width);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y + p.pixels.height);
            pieces.push_back(std::move(p));
        }
        widths.push_back(width);
        blockWidth = std::max(blockWidth, width);
    }
    // Three lines with ascent 20, descent -5 and advance 30 give 25 + 60 = 85.
    float blockHeight = ascent - static_cast<float>(engine.descent(primary)) +
                        advance * static_cast<float>(layout.lines.size() - 1);
    maxY = std::max(maxY, static_cast<int>(std::ceil(blockHeight)));
    Pixels& out = bitmap.pixels;
    out.width = blockWidth;
    out.height = maxY - minY;
    if (out.width <= 0 || out.height <= 0) {
        out = {};
        return bitmap;
    }
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A 60 pixel line in a 100 pixel block moves right by 20 at align 0.5 and by 40 at align
        // 1.
        int shift = static_cast<int>(std::lround((blockWidth - widths[i]) * align));
        for (const Piece& p : lines[i]) {
            for (int y = 0; y < p.pixels.height; ++y) {
                int ty = p.y - minY + y;
                if (ty < 0 || ty >= out.height) continue;
                for (int x = 0; x < p.pixels.width; ++x) {
                    int tx = p.x + shift + x;
                    if (tx < 0 || tx >= out.width) continue;
                    auto a =
                        p.pixels.rgba[(static_cast<std::size_t>(y) * p.pixels.width + x) * 4 + 3];
                    auto& d = out.rgba[(static_cast<std::size_t>(ty) * out.width + tx) * 4 + 3];
                    // Where pieces overlap the stronger coverage wins, so a transparent corner
                    // does not erase a neighbour and the sum cannot overflow a byte.
                    d = std::max(d, a);
                }
            }
        }
    }
    // Alpha has 256 possible values, so the power is computed once for each and not per pixel. For
    // light text 128 becomes 170; otherwise the table changes nothing.
    std::uint8_t curve[256];
    for (int i = 0; i < 256; ++i)
        curve[i] =
            static_cast<std::uint8_t>(light ? std::lround(shapeLightAlpha(i / 255.f) * 255) : i);
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
        out.rgba[i + 3] = curve[out.rgba[i + 3]];
    }
    bitmap.top = static_cast<float>(minY);
    bitmap.block = {static_cast<float>(blockWidth), blockHeight};
    return bitmap;
}

}  // namespace engine
