/*
 * Builds the triangles for plain, round, nine-piece and partly filled pictures, appending them to
 * the caller's mesh. Positions stay in the area's own units, while texture coordinates span 0 to 1
 * with the row flipped, since positions grow upwards and texture rows downwards. meshFilled()
 * works out the part that shows and hands it to meshRect(), or to a fan for a partial radial fill.
 */
#include "engine/image_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Texture coordinates of a point over an area, rows from the top.
Vec2 uvIn(const Rect& area, Vec2 p) {
    return {(p.x - area.x) / area.w, 1 - (p.y - area.y) / area.h};
}

// A point on the area's edge in a direction, the area taken as a square: the edges' middles lie
// at multiples of 90 degrees and the corners at 45 degrees past them.
Vec2 edgePoint(const Rect& a, float degrees) {
    float rad = degrees * 3.14159265f / 180;
    float cx = std::cos(rad), cy = std::sin(rad);
    // The larger component is never below about 0.7, so the division holds, and it pushes the
    // direction out to the unit square: 45 degrees gives (1, 1), the corner.
    float s = std::max(std::fabs(cx), std::fabs(cy));
    Vec2 c = a.center();
    return {c.x + cx / s * a.w / 2, c.y + cy / s * a.h / 2};
}

// The rim needs a point at each corner the sweep passes, or the triangles would cut it off. From
// the left, clockwise, amount 0.25: sweep 90, steps 0, 45 and 90, giving the left middle, top left
// corner and top middle.
void meshRadial(ImageMesh& m, const Rect& a, float amount, Image::FillOrigin origin,
                bool clockwise) {
    float start = 0;
    switch (origin) {
        case Image::FillOrigin::Bottom: start = -90; break;
        case Image::FillOrigin::Right: start = 0; break;
        case Image::FillOrigin::Top: start = 90; break;
        case Image::FillOrigin::Left: start = 180; break;
    }
    float dir = clockwise ? -1.f : 1.f;
    float sweep = amount * 360;
    std::vector<float> steps{0};
    for (float corner : {45.f, 135.f, 225.f, 315.f}) {
        // The product stays within -405 to 405, so adding 720 keeps fmod from returning a negative
        // angle.
        float d = std::fmod((corner - start) * dir + 720.f, 360.f);
        if (d > 0 && d < sweep) steps.push_back(d);
    }
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);
    int centre = m.add(a.center(), uvIn(a, a.center()));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Vec2 p = edgePoint(a, start + dir * steps[i]);
        int v = m.add(p, uvIn(a, p));
        if (i > 0) m.indices.insert(m.indices.end(), {centre, v - 1, v});
    }
}

}  // namespace

void meshRect(ImageMesh& m, const Rect& area, const Rect& part) {
    int a = m.add(part.min(), uvIn(area, part.min()));
    int b = m.add({part.xMax(), part.y}, uvIn(area, {part.xMax(), part.y}));
    int c = m.add(part.max(), uvIn(area, part.max()));
    int d = m.add({part.x, part.yMax()}, uvIn(area, {part.x, part.yMax()}));
    m.quad(a, b, c, d);
}

// The largest rectangle of the natural aspect inside `r`, centred.
Rect fitAspect(const Rect& r, Vec2 natural) {
    float s = std::min(r.w / natural.x, r.h / natural.y);
    float w = natural.x * s, h = natural.y * s;
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

void meshCircle(ImageMesh& m, const Rect& area, float pixelsPerUnit) {
    float radius = std::min(area.w, area.h) / 2;
    Vec2 c = area.center();
    // One segment per two pixels of radius: 100 pixels give 50. Below 48 pixels the minimum of 24
    // holds.
    int segments = std::clamp(static_cast<int>(radius * pixelsPerUnit / 2), 24, 128);
    int centre = m.add(c, uvIn(area, c));
    constexpr float kTau = 6.2831853f;
    // The last step repeats the first point to close the circle; rim point i is vertex centre + 1
    // + i.
    for (int i = 0; i <= segments; ++i) {
        float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        Vec2 p{c.x + radius * std::cos(a), c.y + radius * std::sin(a)};
        m.add(p, uvIn(area, p));
        if (i > 0) m.indices.insert(m.indices.end(), {centre, centre + i, centre + i + 1});
    }
}

// Nine pieces; the edges and the middle stretch. Their texture coordinates stay half a texel
// inside their own piece so that filtering does not bleed the corners into them.
void meshSliced(ImageMesh& m, const Rect& a, const SpriteInfo& info, float multiplier,
                Vec2 texels) {
    float k = 1 / multiplier;
    float l = info.left * k, r = info.right * k, b = info.bottom * k, t = info.top * k;
    // Borders that do not fit the area shrink together.
    if (l + r > a.w) {
        // Borders of 30 and 30 in a width of 40 become 20 each, leaving no middle.
        float s = a.w / (l + r);
        l *= s;
        r *= s;
    }
    if (b + t > a.h) {
        float s = a.h / (b + t);
        b *= s;
        t *= s;
    }
    Vec2 n = info.size;
    const float xs[4] = {a.x, a.x + l, a.xMax() - r, a.xMax()};
    const float ys[4] = {a.y, a.y + b, a.yMax() - t, a.yMax()};
    const float us[4] = {0, info.left / n.x, 1 - info.right / n.x, 1};
    const float vs[4] = {1, 1 - info.bottom / n.y, info.top / n.y, 0};
    Vec2 half{0.5f / texels.x, 0.5f / texels.y};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            float u0 = us[x], u1 = us[x + 1], v0 = vs[y], v1 = vs[y + 1];
            // A middle no wider than one texel is left alone, or its insets would cross. A side
            // without a border is the picture's outer edge and needs none.
            if (x == 1 && u1 - u0 > 2 * half.x) {
                u0 += l > 0 ? half.x : 0;
                u1 -= r > 0 ? half.x : 0;
            }
            if (y == 1 && v0 - v1 > 2 * half.y) {
                v0 -= b > 0 ? half.y : 0;
                v1 += t > 0 ? half.y : 0;
            }
            int i = m.add({xs[x], ys[y]}, {u0, v0});
            m.add({xs[x + 1], ys[y]}, {u1, v0});
            m.add({xs[x + 1], ys[y + 1]}, {u1, v1});
            m.add({xs[x], ys[y + 1]}, {u0, v1});
            m.quad(i, i + 1, i + 2, i + 3);
        }
    }
}

void meshFilled(ImageMesh& m, const Rect& a, Image::FillMethod method, Image::FillOrigin origin,
                float amount, bool clockwise) {
    if (amount <= 0) return;
    Rect part = a;
    switch (method) {
        case Image::FillMethod::Horizontal:
            part.w = a.w * amount;
            // A quarter of a 200 wide area from the right is 50 wide and starts 150 in; the
            // texture spans the whole area, so the picture is cut, not squeezed.
            if (origin == Image::FillOrigin::Right) part.x = a.xMax() - part.w;
            meshRect(m, a, part);
            break;
        case Image::FillMethod::Vertical:
            part.h = a.h * amount;
            if (origin == Image::FillOrigin::Top) part.y = a.yMax() - part.h;
            meshRect(m, a, part);
            break;
        case Image::FillMethod::Radial360:
            if (amount >= 1) {
                meshRect(m, a, a);
            } else {
                meshRadial(m, a, amount, origin, clockwise);
            }
            break;
    }
}

}  // namespace engine
