/*
 * Gathers UI geometry into one vertex list, one index list and a list of batches that each cover a
 * run of indices with one texture. AddRect and the corner form of AddQuad both end in the vertex
 * form, which like AddTriangles shifts its indices by the number of vertices already stored.
 */
#include "engine/render/UiDrawList.h"

#include <stdexcept>

namespace Engine {

void UiDrawList::AddRect(Vec2 min, Vec2 max, ColorRGBA color, std::shared_ptr<Texture> texture, Vec2 uvMin,
                         Vec2 uvMax) {
    AddQuad({Vec2{min.x, min.y}, Vec2{max.x, min.y}, Vec2{max.x, max.y}, Vec2{min.x, max.y}},
            {Vec2{uvMin.x, uvMin.y}, Vec2{uvMax.x, uvMin.y}, Vec2{uvMax.x, uvMax.y}, Vec2{uvMin.x, uvMax.y}},
            color, std::move(texture));
}

void UiDrawList::AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, ColorRGBA color,
                         std::shared_ptr<Texture> texture) {
    std::array<UiVertex, 4> v;
    for (size_t i = 0; i < 4; ++i) v[i] = {corners[i], uvs[i], color};
    AddQuad(v, std::move(texture));
}

void UiDrawList::AddQuad(const std::array<UiVertex, 4>& vertices, std::shared_ptr<Texture> texture) {
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Only the last batch can grow, since joining an earlier one would change the draw order.
    // Quads with textures A, A, B, A give three batches of 12, 6 and 6 indices.
    if (batches_.empty() || batches_.back().texture != texture)
        batches_.push_back({std::move(texture), indices_.size(), 0});
    // Two triangles share the diagonal from corner 0 to corner 2: with base 8 they are 8, 9, 10
    // and 8, 10, 11.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    batches_.back().indexCount += 6;
}

void UiDrawList::AddTriangles(std::span<const UiVertex> vertices, std::span<const uint32_t> indices,
                              std::shared_ptr<Texture> texture) {
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    if (batches_.empty() || batches_.back().texture != texture)
        batches_.push_back({std::move(texture), indices_.size(), 0});
    // One or two indices left over at the end are dropped: 8 indices draw 6.
    const size_t whole = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < whole; ++i) {
        if (indices[i] >= vertices.size()) throw std::out_of_range("UiDrawList: triangle index out of range");
        indices_.push_back(base + indices[i]);
    }
    batches_.back().indexCount += whole;
}

// Also lets go of the textures the batches were holding.
void UiDrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

}  // namespace Engine
