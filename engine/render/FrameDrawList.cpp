#include "engine/render/FrameDrawList.h"

namespace Engine {

void FrameDrawList::Clear() {
    cameras_.clear();
    light_ = {};
    sky_.reset();
    meshes_.clear();
    particleDraws_.clear();
    particles_.clear();
    ui_.Clear();
}

void FrameDrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& model,
                            const MaterialPropertyBlock* block, int layer) {
    meshes_.push_back({&mesh, &material, block && !block->IsEmpty() ? block : nullptr, model, layer});
}

void FrameDrawList::AddParticles(const Material& material, std::span<const ParticleQuad> quads, int layer) {
    if (quads.empty()) return;
    particleDraws_.push_back({&material, particles_.size(), quads.size(), layer});
    particles_.insert(particles_.end(), quads.begin(), quads.end());
}

}  // namespace Engine
