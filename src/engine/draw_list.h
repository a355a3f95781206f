#pragma once
// The triangles of one frame, batched by texture and clip, in pixels.

#include <memory>
#include <optional>
#include <vector>

#include "engine/backend.h"

namespace engine {

struct DrawBatch {
    std::shared_ptr<Texture> texture;
    std::optional<PixelRect> clip;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

class DrawList {
public:
    void clear();
    void setClip(const std::optional<PixelRect>& clip) { clip_ = clip; }
    const std::optional<PixelRect>& clip() const { return clip_; }

    // A quad given by four corners (bottom left, bottom right, top right, top left) in pixels,
    // with texture coordinates and a colour for each corner.
    void quad(const std::shared_ptr<Texture>& texture, const Vec2 (&corners)[4],
              const Vec2 (&uvs)[4], const Color (&colors)[4]);
    void triangles(const std::shared_ptr<Texture>& texture, const std::vector<Vertex>& vertices,
                   const std::vector<int>& indices);

    const std::vector<DrawBatch>& batches() const { return batches_; }
    std::size_t vertexCount() const;

private:
    DrawBatch& batchFor(const std::shared_ptr<Texture>& texture);
    std::vector<DrawBatch> batches_;
    std::optional<PixelRect> clip_;
};

}  // namespace engine
