/*
 * Gathers a frame's geometry into batches that each share one texture and clip, opening a new
 * batch when either differs from the last one's.
 */
#include "engine/draw_list.h"

namespace engine {

void DrawList::clear() {
    batches_.clear();
    clip_.reset();
}

DrawBatch& DrawList::batchFor(const std::shared_ptr<Texture>& texture) {
    // Only the last batch is compared, which keeps the drawing order: textures A, B, A make three
    // batches.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_)
        batches_.push_back({texture, clip_, {}, {}});
    return batches_.back();
}

void DrawList::quad(const std::shared_ptr<Texture>& texture, const Vec2 (&corners)[4],
                    const Vec2 (&uvs)[4], const Color (&colors)[4]) {
    DrawBatch& b = batchFor(texture);
    // Indices count from the start of their own batch: a second quad has base 4 and adds 4, 5, 6,
    // 4, 6, 7.
    int base = static_cast<int>(b.vertices.size());
    for (int i = 0; i < 4; ++i) b.vertices.push_back({corners[i], uvs[i], colors[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
}

void DrawList::triangles(const std::shared_ptr<Texture>& texture,
                         const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    DrawBatch& b = batchFor(texture);
    int base = static_cast<int>(b.vertices.size());
    b.vertices.insert(b.vertices.end(), vertices.begin(), vertices.end());
    for (int i : indices) b.indices.push_back(base + i);
}

std::size_t DrawList::vertexCount() const {
    std::size_t n = 0;
    for (auto& b : batches_) n += b.vertices.size();
    return n;
}

}  // namespace engine
