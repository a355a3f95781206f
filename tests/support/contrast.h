#pragma once
// Contrast as the accessibility guidelines measure it: the relative luminance of an sRGB colour
// and the ratio of two luminances.

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace testing_support {

// Relative luminance of an sRGB colour with channels from 0 to 1 (its alpha is not read).
inline double luminance(double r, double g, double b) {
    auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

inline double luminance(const engine::Color& c) {
    return luminance(c.r, c.g, c.b);
}

// (the lighter + 0.05) / (the darker + 0.05): from 1 (the same) to 21 (black on white).
inline double contrastRatio(double luminanceA, double luminanceB) {
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

inline double contrastRatio(const engine::Color& a, const engine::Color& b) {
    return contrastRatio(luminance(a), luminance(b));
}

}  // namespace testing_support
