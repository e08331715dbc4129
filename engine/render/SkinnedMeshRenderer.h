#pragma once
// Draws a skinned mesh deformed by its bones: every frame that is rendered, each vertex is placed where
// its bones have moved it (on the CPU: worn pieces such as a jersey or a hat are small). A bone left
// empty holds its vertices where the mesh was made, relative to this object.
#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMesh.h"

namespace Engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::shared_ptr<SkinnedMesh> sharedMesh;

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& t);
    void Start() override;
    void LateUpdate() override;

    /// The bones, one per bind pose of the mesh.
    const std::vector<Ref<SceneObject>>& Bones() const { return bones_; }
    void SetBones(std::vector<Ref<SceneObject>> bones) { bones_ = std::move(bones); }
    static std::vector<SkinnedMeshRenderer*> InChildren(const SceneObject& root);

    /// Deforms the drawn mesh to the bones' current poses (done each rendered frame).
    void UpdateSkin();
    /// The deformed mesh, in this object's local space (null before the first UpdateSkin).
    const Mesh* Skinned() const { return skinned_.get(); }

private:
    std::vector<Ref<SceneObject>> bones_;
    std::shared_ptr<Mesh> skinned_;
};

}  // namespace Engine
