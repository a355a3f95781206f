#pragma once
// The triangles of a picture element in its own frame (canvas units, y up), with texture
// coordinates whose rows run from the top. The element colours them and takes them to pixels.

#include <vector>

#include "engine/backend.h"
#include "engine/image.h"
#include "engine/sprites.h"

namespace engine {

// Vertices (colour left blank) and triangles; add() gives the index of the vertex added.
struct ImageMesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    int add(Vec2 p, Vec2 uv) {
        vertices.push_back({p, uv, {}});
        return static_cast<int>(vertices.size()) - 1;
    }
    void quad(int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
};

// The part of the area `part` with the texture spread over the whole area.
void meshRect(ImageMesh& m, const Rect& area, const Rect& part);
// The largest circle in the area, as a fan fine enough for its size in pixels.
void meshCircle(ImageMesh& m, const Rect& area, float pixelsPerUnit);
// Nine pieces: corners of the sprite's borders (divided by `multiplier`, and shrunk together
// when they do not fit), edges and middle stretched. `texels` is the texture's size in pixels.
void meshSliced(ImageMesh& m, const Rect& area, const SpriteInfo& info, float multiplier,
                Vec2 texels);
// `amount` (0..1) of the area, along an axis or around its centre.
void meshFilled(ImageMesh& m, const Rect& area, Image::FillMethod method, Image::FillOrigin origin,
                float amount, bool clockwise);
// The largest rectangle of the natural aspect inside `r`, centred.
Rect fitAspect(const Rect& r, Vec2 natural);

}  // namespace engine
