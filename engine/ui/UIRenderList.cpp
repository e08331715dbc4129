/*
 * Collects one frame's UI geometry and text into flat arrays, with a command list that fixes their
 * draw order. World triangles go to a separate array and get no command.
 */
#include "engine/ui/UIRenderList.h"

namespace Engine {

void UIRenderList::Clear() {
    vertices.clear();
    indices.clear();
    texts.clear();
    commands.clear();
    worldVertices.clear();
}

void UIRenderList::AddMesh(const std::string& sprite, const std::vector<Vertex>& verts,
                           const std::vector<uint32_t>& triangleIndices) {
    if (verts.empty() || triangleIndices.empty()) return;
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), verts.begin(), verts.end());
    const auto first = static_cast<uint32_t>(indices.size());
    // Incoming indices count from the mesh's own first vertex, so with 8 vertices already stored
    // 0, 1, 2 become 8, 9, 10.
    for (uint32_t i : triangleIndices) indices.push_back(base + i);
    const auto count = static_cast<uint32_t>(triangleIndices.size());
    // Only the latest command may grow. A text or another sprite in between starts a new one,
    // since merging across it would change what is drawn on top.
    if (!commands.empty() && commands.back().kind == Command::Kind::Mesh &&
        commands.back().sprite == sprite &&
        commands.back().firstIndex + commands.back().indexCount == first) {
        commands.back().indexCount += count;
        return;
    }
    Command c;
    c.kind = Command::Kind::Mesh;
    c.sprite = sprite;
    c.firstIndex = first;
    c.indexCount = count;
    commands.push_back(std::move(c));
}

void UIRenderList::AddQuad(const std::string& sprite, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                           ColorRGBA color) {
    std::vector<Vertex> v(4);
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], uvs[i], color};
    // Both triangles share the diagonal from corner 0 to corner 2, so the corners must run around
    // the quad in order.
    AddMesh(sprite, v, {0, 1, 2, 0, 2, 3});
}

void UIRenderList::AddText(TextRun run) {
    if (run.text.empty()) return;
    Command c;
    c.kind = Command::Kind::Text;
    // Taken before the push, so it is the index of the run about to be added.
    c.text = static_cast<uint32_t>(texts.size());
    texts.push_back(std::move(run));
    commands.push_back(std::move(c));
}

void UIRenderList::AddWorldTriangle(const Vec3& a, const Vec3& b, const Vec3& c, ColorRGBA color) {
    worldVertices.push_back({a, color});
    worldVertices.push_back({b, color});
    worldVertices.push_back({c, color});
}

}  // namespace Engine
