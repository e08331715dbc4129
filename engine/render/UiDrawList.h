#pragma once
// Screen-space quads in pixels (origin bottom-left, y up), drawn over every camera in the order they
// were added. Consecutive quads with the same texture become one draw call. The UI toolkit and text
// drawing build on this.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    ColorRGBA color;
};

struct UiBatch {
    std::shared_ptr<Texture> texture;  ///< Null draws plain colour.
    size_t firstIndex = 0;
    size_t indexCount = 0;
};

class UiDrawList {
public:
    /// An axis-aligned rectangle from `min` to `max` pixels; uvs map the texture's bottom-left to `uvMin`.
    void AddRect(Vec2 min, Vec2 max, ColorRGBA color, std::shared_ptr<Texture> texture = nullptr,
                 Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
    /// Any four corners (bottom-left, bottom-right, top-right, top-left for an upright quad), for rotated
    /// images and thick lines.
    void AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, ColorRGBA color,
                 std::shared_ptr<Texture> texture = nullptr);
    /// Several colours per corner (gradients); corners and uvs as in AddQuad.
    void AddQuad(const std::array<UiVertex, 4>& vertices, std::shared_ptr<Texture> texture);

    /// Triangles: `indices` (three per triangle) into `vertices`.
    void AddTriangles(std::span<const UiVertex> vertices, std::span<const uint32_t> indices,
                      std::shared_ptr<Texture> texture);

    void Clear();
    bool Empty() const { return vertices_.empty(); }
    size_t QuadCount() const { return vertices_.size() / 4; }
    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<UiBatch>& Batches() const { return batches_; }

private:
    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UiBatch> batches_;
};

}  // namespace Engine
