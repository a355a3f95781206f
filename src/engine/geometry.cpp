/*
 * Does the arithmetic of rectangles, colours and affine transforms, keeping no state between
 * calls. Degenerate input gives a defined result instead of a failure: rectangles that do not meet
 * give a zero-sized one, a transform that cannot be inverted gives all zeros, and text that is no
 * colour leaves the caller's colour untouched.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cstring>
#include <numbers>

namespace engine {

Rect Rect::intersect(const Rect& o) const {
    float x1 = std::max(x, o.x);
    float y1 = std::max(y, o.y);
    float x2 = std::min(xMax(), o.xMax());
    float y2 = std::min(yMax(), o.yMax());
    // Touching along an edge counts as not meeting: {0,0,10,10} with {10,0,5,5} gives {10,0,0,0},
    // so a size is never negative here.
    if (x2 <= x1 || y2 <= y1) return {x1, y1, 0, 0};
    return {x1, y1, x2 - x1, y2 - y1};
}

Color Color::fromInt(std::uint32_t v) {
    return {static_cast<float>((v >> 24) & 0xff) / 255.f,
            static_cast<float>((v >> 16) & 0xff) / 255.f,
            static_cast<float>((v >> 8) & 0xff) / 255.f, static_cast<float>(v & 0xff) / 255.f};
}

bool Color::parse(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#') return false;
    std::size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    std::uint32_t v = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        char ch = text[i];
        int digit = 0;
        if (ch >= '0' && ch <= '9') {
            digit = ch - '0';
        } else if (ch >= 'a' && ch <= 'f') {
            digit = ch - 'a' + 10;
        } else if (ch >= 'A' && ch <= 'F') {
            digit = ch - 'A' + 10;
        } else {
            return false;
        }
        v = v * 16 + static_cast<std::uint32_t>(digit);
    }
    // Six digits carry no alpha, so an opaque one is shifted in: "#665db2" becomes 0x665db2ff.
    if (n == 6) v = (v << 8) | 0xff;
    out = fromInt(v);
    return true;
}

Color lerp(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::inverse() const {
    float det = a * d - b * c;
    // A transform flattened by a zero scale has no inverse; the zero matrix avoids the division
    // and sends every point to the origin.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Affine::bounds(const Rect& r) const {
    // Rotation can bring any corner to an extreme, so all four are compared: {0,0,2,1} turned by
    // 90 degrees gives about {-1,0,1,2}.
    Vec2 pts[4] = {apply(r.min()), apply({r.xMax(), r.y}), apply(r.max()), apply({r.x, r.yMax()})};
    float x1 = pts[0].x, y1 = pts[0].y, x2 = x1, y2 = y1;
    for (auto& p : pts) {
        x1 = std::min(x1, p.x);
        y1 = std::min(y1, p.y);
        x2 = std::max(x2, p.x);
        y2 = std::max(y2, p.y);
    }
    return {x1, y1, x2 - x1, y2 - y1};
}

Affine Affine::rotate(float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

}  // namespace engine
