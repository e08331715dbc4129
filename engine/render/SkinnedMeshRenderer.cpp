/*
 * Deforms a mesh on the CPU by blending bone matrices. Start poses it once and LateUpdate repeats
 * that while a renderer is attached. UpdateSkin makes one matrix per bone, mixes them for each
 * vertex and writes the result to a mesh this component keeps, leaving the shared mesh untouched.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SceneRenderer.h"

namespace Engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Base<MeshRenderer>();
    t.Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh);
    t.Field("bones", &SkinnedMeshRenderer::bones_);
}
ZELBO_COMPONENT(SkinnedMeshRenderer, "SkinnedMeshRenderer");

std::vector<SkinnedMeshRenderer*> SkinnedMeshRenderer::InChildren(const SceneObject& root) {
    return root.GetComponentsInChildren<SkinnedMeshRenderer>();
}

void SkinnedMeshRenderer::Start() {
    if (sharedMesh && static_cast<int>(bones_.size()) != sharedMesh->BoneCount())
        Log::Warning("SkinnedMeshRenderer on '" + Object()->Path() + "': " + std::to_string(bones_.size()) +
                     " bones for a mesh made for " + std::to_string(sharedMesh->BoneCount()));
    UpdateSkin();
}

void SkinnedMeshRenderer::LateUpdate() {
    // Headless runs draw nothing, so they deform nothing.
    if (SceneRenderer::Attached()) UpdateSkin();
}

void SkinnedMeshRenderer::UpdateSkin() {
    // Without a source mesh the last deformed mesh stays as it was.
    if (!sharedMesh) return;
    const SkinnedMesh& m = *sharedMesh;
    const Mat4 toLocal = Object()->WorldToLocal();
    const Mat4 self = Object()->LocalToWorld();
    // Each bone's move from where the mesh was made to where it is now, in this object's space.
    std::vector<Mat4> skin(static_cast<size_t>(m.BoneCount()), Mat4(1));
    for (int b = 0; b < m.BoneCount(); ++b) {
        const SceneObject* bone =
            static_cast<size_t>(b) < bones_.size() ? bones_[static_cast<size_t>(b)].Get() : nullptr;
        // Read right to left: mesh space to bone space, bone to world, world to this object. For
        // an empty bone toLocal and self cancel out, which leaves its vertices in place.
        skin[static_cast<size_t>(b)] = toLocal * (bone ? bone->LocalToWorld() * m.BindPose(b) : self);
    }
    std::vector<MeshVertex> vertices(m.positions.size());
    for (size_t v = 0; v < vertices.size(); ++v) {
        // Starts from zero because the weighted matrices are summed: the list 0, 0.75, 2, 0.25
        // gives skin[0] * 0.75 + skin[2] * 0.25.
        Mat4 blend(0);
        const auto& w = m.weights[v];
        for (size_t k = 0; k + 1 < w.size(); k += 2) blend += skin[static_cast<size_t>(w[k])] * w[k + 1];
        vertices[v].position = Vec3(blend * Vec4(m.positions[v], 1));
        // The fourth component 0 keeps translation out of the normal, and blending can change its
        // length, so it is normalised again.
        vertices[v].normal = glm::normalize(Vec3(blend * Vec4(m.normals[v], 0)));
        vertices[v].uv = m.uvs.empty() ? Vec2(0) : m.uvs[v];
    }
    std::vector<uint32_t> indices(m.indices.begin(), m.indices.end());
    // The mesh is handed to the base class once and refilled afterwards, so the pointer from
    // Skinned() does not change between frames.
    if (!skinned_) {
        skinned_ = std::make_shared<Mesh>("Skinned", std::move(vertices), std::move(indices));
        SetMesh(skinned_);
    } else {
        skinned_->SetData(std::move(vertices), std::move(indices));
    }
}

}  // namespace Engine
