#pragma once
// Draws a mesh (a procedural primitive, or one set in code) at its object's transform with one or more
// material slots. Every slot draws the whole mesh, in slot order. A slot's look changes per renderer
// through a property block, or through the renderer's own material copy (GetMaterial).
#include <memory>
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderAssets.h"

namespace Engine {

ZELBO_ENUM_NAMES(PrimitiveKind, {PrimitiveKind::Box, "Box"}, {PrimitiveKind::Sphere, "Sphere"},
                 {PrimitiveKind::Capsule, "Capsule"}, {PrimitiveKind::Cylinder, "Cylinder"},
                 {PrimitiveKind::Plane, "Plane"}, {PrimitiveKind::Quad, "Quad"})

class MeshRenderer : public SceneComponent {
public:
    PrimitiveKind mesh = PrimitiveKind::Box;
    /// The shared materials of the slots as authored.
    std::vector<std::shared_ptr<Material>> materials;

    static void Describe(TypeBuilder<MeshRenderer>& t);
    void OnEnable() override;
    void OnDisable() override;
    ~MeshRenderer() override;
    static const std::vector<MeshRenderer*>& All();

    /// The mesh drawn: a custom one when set, else the primitive of `mesh`.
    const Mesh& GetMesh() const;
    void SetMesh(std::shared_ptr<const Mesh> custom) { custom_ = std::move(custom); }

    size_t MaterialCount() const { return materials.size(); }
    /// The slot's material as authored or last set (shared with other renderers); null when out of range.
    std::shared_ptr<Material> GetSharedMaterial(size_t slot = 0) const;
    void SetSharedMaterial(size_t slot, std::shared_ptr<Material> material);
    /// This renderer's own copy of the slot's material, made on first use; changing it affects no other
    /// renderer. Null when the slot is out of range or empty.
    std::shared_ptr<Material> GetMaterial(size_t slot = 0);
    /// Copies of every slot (as GetMaterial).
    std::vector<std::shared_ptr<Material>> GetMaterials();

    /// Reads the slot's overrides into `out` (empty when none).
    void GetPropertyBlock(MaterialPropertyBlock& out, size_t slot = 0) const;
    /// Replaces the slot's overrides; an empty block removes them.
    void SetPropertyBlock(const MaterialPropertyBlock& block, size_t slot = 0);
    bool HasPropertyBlock(size_t slot = 0) const;
    const MaterialPropertyBlock* PropertyBlock(size_t slot) const;

private:
    std::shared_ptr<const Mesh> custom_;
    std::vector<bool> ownCopy_;
    std::vector<MaterialPropertyBlock> blocks_;
};

}  // namespace Engine
