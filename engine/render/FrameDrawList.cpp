/*
 * Collects one frame's draw requests into flat arrays that are refilled after Clear. Particle
 * draws are ranges into one shared quad array.
 */
#include "engine/render/FrameDrawList.h"

namespace Engine {

void FrameDrawList::Clear() {
    cameras_.clear();
    light_ = {};
    sky_.reset();
    meshes_.clear();
    particleDraws_.clear();
    particles_.clear();
    worldTriangles_.clear();
    worldLayer_ = 0;
    ui_.Clear();
}

void FrameDrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& model,
                            const MaterialPropertyBlock* block, int layer) {
    // A block without overrides is stored as null, the same as no block.
    meshes_.push_back({&mesh, &material, block && !block->IsEmpty() ? block : nullptr, model, layer});
}

void FrameDrawList::AddParticles(const Material& material, std::span<const ParticleQuad> quads, int layer) {
    if (quads.empty()) return;
    // The range starts at the array's present size, so it must be recorded before the quads are
    // appended.
    particleDraws_.push_back({&material, particles_.size(), quads.size(), layer});
    particles_.insert(particles_.end(), quads.begin(), quads.end());
}

void FrameDrawList::AddWorldTriangles(std::span<const ColoredVertex> vertices, int layer) {
    // Vertices that complete no triangle are dropped: 7 become 6.
    worldTriangles_.insert(worldTriangles_.end(), vertices.begin(), vertices.end() - vertices.size() % 3);
    worldLayer_ = layer;
}

}  // namespace Engine
