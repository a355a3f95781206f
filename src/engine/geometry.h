#pragma once
// Plain value types of the 2-D canvas: vectors, rectangles, colours and affine transforms.
// The canvas has its origin at the bottom left and y pointing up.

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

inline Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    float xMax() const { return x + w; }
    float yMax() const { return y + h; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + w, y + h}; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    friend bool operator==(const Rect&, const Rect&) = default;
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    Rect intersect(const Rect& o) const;
};

// Colour channels from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    // 0xRRGGBBAA.
    static Color fromInt(std::uint32_t rgba);
    // "#rrggbb" or "#rrggbbaa"; false when the text is no such colour.
    static bool parse(const char* text, Color& out);
    friend bool operator==(const Color&, const Color&) = default;
    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

Color lerp(const Color& a, const Color& b, float t);

// A 2-D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine operator*(const Affine& o) const;  // this after o
    Affine inverse() const;
    static Affine translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine rotate(float degrees);
    // The axis-aligned bounds of a transformed rectangle.
    Rect bounds(const Rect& r) const;
    // True when the transform keeps rectangles axis-aligned.
    bool axisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
};

}  // namespace engine
