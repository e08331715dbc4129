/*
 * Ties a renderer component to its mesh, material slots and per-slot overrides. The lists
 * materials, ownCopy_ and blocks_ share the slot index but grow separately and on demand, so a
 * slot may exist in one and not in another. Enabling and disabling enter and leave the registry
 * behind All.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/detail/RenderRegistry.h"

namespace Engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& t) {
    t.Field("mesh", &MeshRenderer::mesh);
    t.Field("materials", &MeshRenderer::materials);
}
ZELBO_COMPONENT(MeshRenderer, "MeshRenderer");

void MeshRenderer::OnEnable() {
    RenderRegistry<MeshRenderer>::Add(this);
}
void MeshRenderer::OnDisable() {
    RenderRegistry<MeshRenderer>::Remove(this);
}
MeshRenderer::~MeshRenderer() {
    // Repeated here so that no pointer to a destroyed renderer stays registered if OnDisable did
    // not run.
    RenderRegistry<MeshRenderer>::Remove(this);
}
const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return RenderRegistry<MeshRenderer>::All();
}

const Mesh& MeshRenderer::GetMesh() const {
    return custom_ ? *custom_ : *Mesh::Primitive(mesh);
}

std::shared_ptr<Material> MeshRenderer::GetSharedMaterial(size_t slot) const {
    return slot < materials.size() ? materials[slot] : nullptr;
}

void MeshRenderer::SetSharedMaterial(size_t slot, std::shared_ptr<Material> material) {
    if (slot >= materials.size()) materials.resize(slot + 1);
    // materials is public and can grow without this list, so the flags catch up before they are
    // indexed.
    if (ownCopy_.size() < materials.size()) ownCopy_.resize(materials.size(), false);
    materials[slot] = std::move(material);
    // The new material counts as shared, so the next GetMaterial copies it again.
    ownCopy_[slot] = false;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial(size_t slot) {
    if (slot >= materials.size() || !materials[slot]) return nullptr;
    if (ownCopy_.size() < materials.size()) ownCopy_.resize(materials.size(), false);
    if (!ownCopy_[slot]) {
        // The copy replaces the slot's entry, so GetSharedMaterial returns it too from now on.
        materials[slot] = materials[slot]->Copy();
        ownCopy_[slot] = true;
    }
    return materials[slot];
}

std::vector<std::shared_ptr<Material>> MeshRenderer::GetMaterials() {
    std::vector<std::shared_ptr<Material>> out;
    // Empty slots yield null, which keeps the result's indices equal to the slot numbers.
    for (size_t i = 0; i < materials.size(); ++i) out.push_back(GetMaterial(i));
    return out;
}

void MeshRenderer::GetPropertyBlock(MaterialPropertyBlock& out, size_t slot) const {
    out = slot < blocks_.size() ? blocks_[slot] : MaterialPropertyBlock{};
}

void MeshRenderer::SetPropertyBlock(const MaterialPropertyBlock& block, size_t slot) {
    if (slot >= blocks_.size()) blocks_.resize(slot + 1);
    blocks_[slot] = block;
}

bool MeshRenderer::HasPropertyBlock(size_t slot) const {
    return slot < blocks_.size() && !blocks_[slot].IsEmpty();
}

const MaterialPropertyBlock* MeshRenderer::PropertyBlock(size_t slot) const {
    // Points into blocks_, so it is invalid once SetPropertyBlock grows that list.
    return HasPropertyBlock(slot) ? &blocks_[slot] : nullptr;
}

}  // namespace Engine
