/*
 * Turns a decoded picture into the one shown: shapePicture either copies a picture of the exact
 * size or has scaleAndCut build a square of twice the side, then masks and sharpens. The mask
 * writes only alpha and the sharpening only colour, so neither disturbs the other's result.
 * Positions between pixels are read through sample, and computed channel values are rounded and
 * limited by toByte.
 */
#include "core/image_manager_shape.h"

#include <algorithm>
#include <cmath>

namespace core::image_shaping {
namespace {

std::uint8_t* at(engine::Pixels& p, int x, int y) {
    return &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
}
const std::uint8_t* at(const engine::Pixels& p, int x, int y) {
    return &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
}

// One channel of `source` at the continuous position (u, v), in pixel centres.
float sample(const engine::Pixels& source, float u, float v, int channel) {
    // Positions outside the picture take the nearest edge pixel; the limits on x1 and y1 below do
    // the same for the second neighbour, so no read leaves the buffer.
    u = std::clamp(u, 0.0f, static_cast<float>(source.width - 1));
    v = std::clamp(v, 0.0f, static_cast<float>(source.height - 1));
    int x0 = static_cast<int>(u);
    int y0 = static_cast<int>(v);
    int x1 = std::min(x0 + 1, source.width - 1);
    int y1 = std::min(y0 + 1, source.height - 1);
    float fx = u - static_cast<float>(x0);
    float fy = v - static_cast<float>(y0);
    float top = at(source, x0, y0)[channel] * (1 - fx) + at(source, x1, y0)[channel] * fx;
    float bottom = at(source, x0, y1)[channel] * (1 - fx) + at(source, x1, y1)[channel] * fx;
    return top * (1 - fy) + bottom * fy;
}

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

// Both sides of the source must be above zero, as the shorter one is a divisor. A 300 by 100
// source with t = 200 scales to 600 by 200, and left = 200 keeps columns 200 to 399. A 100 by 300
// source scales to 200 by 600 and keeps rows 0 to 199.
engine::Pixels scaleAndCut(const engine::Pixels& source, int t) {
    bool wide = source.width > source.height;
    int scaledW = wide ? static_cast<int>(static_cast<float>(source.width) / source.height * t) : t;
    int scaledH = wide ? t : static_cast<int>(static_cast<float>(source.height) / source.width * t);
    int left = wide ? (scaledW - t) / 2 : 0;  // the top rows of a tall picture: no offset
    float sx = static_cast<float>(source.width) / static_cast<float>(scaledW);
    float sy = static_cast<float>(source.height) / static_cast<float>(scaledH);
    engine::Pixels out{t, t, std::vector<std::uint8_t>(static_cast<std::size_t>(t) * t * 4)};
    for (int y = 0; y < t; ++y) {
        // The half-pixel shifts line up pixel centres. Doubling 100 rows to 200 gives sy = 0.5, so
        // row 0 reads at -0.25, which sample limits to 0, and row 1 reads at 0.25.
        float v = (static_cast<float>(y) + 0.5f) * sy - 0.5f;
        for (int x = 0; x < t; ++x) {
            float u = (static_cast<float>(x + left) + 0.5f) * sx - 0.5f;
            std::uint8_t* dst = at(out, x, y);
            for (int c = 0; c < 4; ++c) dst[c] = toByte(sample(source, u, v, c));
        }
    }
    return out;
}

void applyCircleMask(engine::Pixels& pixels) {
    int cx = pixels.width / 2;
    int cy = pixels.height / 2;
    float r = static_cast<float>(pixels.width / 2);
    for (int y = 0; y < pixels.height; ++y) {
        // Counting from the bottom decides which pixel is the centre: at height 200, cy = 100 is
        // the row y = 99 from the top.
        int row = pixels.height - 1 - y;  // from the bottom
        for (int x = 0; x < pixels.width; ++x) {
            float d = std::hypot(static_cast<float>(row - cy), static_cast<float>(x - cx));
            // With r = 100, a pixel at d = 99 gets alpha 0.5 * 255, rounded to 128, and from d =
            // 100 outward it gets 0. The source's own alpha is replaced in this band.
            if (d > r - 2) at(pixels, x, y)[3] = toByte(std::max(0.0f, r - d) / 2 * 255);
        }
    }
}

void sharpen(engine::Pixels& pixels) {
    // Neighbours must be read unsharpened, so the input is copied before pixels is overwritten.
    const engine::Pixels source = pixels;
    auto clampX = [&](int x) { return std::clamp(x, 0, source.width - 1); };
    auto clampY = [&](int y) { return std::clamp(y, 0, source.height - 1); };
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                // The weights add up to 1, so flat areas stay as they are: 5 * 100 - 4 * 100 =
                // 100. If one neighbour is 90, the result is 110. toByte limits results outside 0
                // to 255.
                float v = 5.0f * at(source, x, y)[c] - at(source, clampX(x - 1), y)[c] -
                          at(source, clampX(x + 1), y)[c] - at(source, x, clampY(y - 1))[c] -
                          at(source, x, clampY(y + 1))[c];
                at(pixels, x, y)[c] = toByte(v);
            }
        }
    }
}

engine::Pixels shapePicture(const engine::Pixels& source, int targetSize, bool applyMask) {
    if (source.width == targetSize && source.height == targetSize) {
        engine::Pixels copy = source;
        if (applyMask) applyCircleMask(copy);
        return copy;
    }
    engine::Pixels square = scaleAndCut(source, 2 * targetSize);
    if (applyMask) applyCircleMask(square);
    sharpen(square);
    return square;
}

}  // namespace core::image_shaping
