/*
 * Groups a frame's mesh and particle draws into batches for one camera and orders them for
 * drawing. Draws that pass the shader and layer checks join a batch when shader, values, property
 * block and mesh agree. A second pass averages view depths and sorts particle quads, and the final
 * sort uses those averages, so the passes must keep this order. CountFrame runs the same grouping
 * for each camera to total the frame's statistics.
 */
#include "engine/render/RenderBatch.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {

namespace {

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

bool SameValues(const Material* a, const Material* b) {
    return a == b || a->Values() == b->Values();
}
bool SameBlock(const MaterialPropertyBlock* a, const MaterialPropertyBlock* b) {
    if (a == b) return true;
    // A missing block and an empty one count as different.
    if (!a || !b) return false;
    return a->Values() == b->Values();
}

struct Source {
    const Material* material;
    const MaterialPropertyBlock* block;
    const Mesh* mesh;
};

// Applies the layers from general to specific: shader defaults, the material's values, then the
// block of the single draw.
MaterialProperties Resolve(const Material& material, const MaterialPropertyBlock* block) {
    MaterialProperties values = material.GetShader().Defaults();
    values.Apply(material.Values());
    if (block) values.Apply(block->Values());
    return values;
}

bool InMask(uint32_t mask, int layer) {
    // The range test comes first because shifting by a negative count or by 32 is undefined. With
    // mask 5, layer 2 gives 5 & 4 = 4 and passes; layer 1 gives 5 & 2 = 0 and doesn't.
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

}  // namespace

std::vector<RenderBatch> BuildBatches(const FrameDrawList& list, const RenderCamera& camera) {
    std::vector<RenderBatch> batches;
    std::vector<Source> sources;
    // Maps a hash to positions in batches and sources, which grow in step. Positions survive the
    // vectors' growth, where pointers wouldn't.
    std::unordered_multimap<uint64_t, size_t> index;
    const Mat4 view = camera.ViewMatrix();
    const int outlineId = ShaderIds::Get().outline;

    const auto findOrAdd = [&](uint64_t key, const Source& src, BatchKind kind) -> RenderBatch& {
        // Different draws can share a hash, so each candidate is compared in full before its batch
        // is reused.
        auto [lo, hi] = index.equal_range(key);
        for (auto it = lo; it != hi; ++it) {
            const Source& s = sources[it->second];
            if (s.mesh == src.mesh && &s.material->GetShader() == &src.material->GetShader() &&
                SameValues(s.material, src.material) && SameBlock(s.block, src.block))
                return batches[it->second];
        }
        index.emplace(key, batches.size());
        sources.push_back(src);
        RenderBatch& b = batches.emplace_back();
        b.kind = kind;
        b.shader = &src.material->GetShader();
        b.mesh = src.mesh;
        b.values = Resolve(*src.material, src.block);
        if (b.shader->Program() == ShaderProgram::Toon) {
            const MaterialProperty* w = b.values.Find(outlineId);
            b.outline = w && w->value.x > 0.0f;
        }
        return b;
    };

    for (const MeshDraw& d : list.Meshes()) {
        if (!d.mesh || !d.material || !d.material->GetShader().IsSupported()) continue;
        if (!InMask(camera.cullingMask, d.layer)) continue;
        uint64_t key = Mix(reinterpret_cast<uintptr_t>(&d.material->GetShader()), d.mesh->Id());
        key = Mix(key, d.material->Values().Hash());
        key = Mix(key, d.block ? d.block->Values().Hash() : 0);
        // The reference holds only until the next findOrAdd, which may move the vector's storage.
        RenderBatch& b = findOrAdd(key, {d.material, d.block, d.mesh}, BatchKind::Mesh);
        b.instances.push_back(d.model);
        // Column 3 is the instance's origin. Depths are summed here and divided later: -4 and -6
        // give -10, then -5.
        b.viewDepth += (view * d.model[3]).z;
    }
    for (const ParticleDraw& d : list.ParticleDraws()) {
        if (!d.material || !d.material->GetShader().IsSupported()) continue;
        if (!InMask(camera.cullingMask, d.layer)) continue;
        // The constant stands where mesh draws mix in the mesh id; the null mesh below keeps the
        // two kinds apart even if hashes meet.
        uint64_t key = Mix(reinterpret_cast<uintptr_t>(&d.material->GetShader()), 0xFA57ull);
        key = Mix(key, d.material->Values().Hash());
        RenderBatch& b = findOrAdd(key, {d.material, nullptr, nullptr}, BatchKind::Particles);
        const auto begin = list.Particles().begin() + static_cast<std::ptrdiff_t>(d.first);
        b.quads.insert(b.quads.end(), begin, begin + static_cast<std::ptrdiff_t>(d.count));
    }

    for (RenderBatch& b : batches) {
        if (b.kind == BatchKind::Mesh) {
            b.viewDepth /= static_cast<float>(b.instances.size());
            continue;
        }
        // Sorts depth and index pairs, not the quads, so each quad is copied once; equal depths
        // keep their order of arrival.
        std::vector<std::pair<float, size_t>> order;
        order.reserve(b.quads.size());
        float sum = 0;
        for (size_t i = 0; i < b.quads.size(); ++i) {
            const float z = (view * Vec4(b.quads[i].position, 1.0f)).z;
            order.emplace_back(z, i);
            sum += z;
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
        std::vector<ParticleQuad> sorted;
        sorted.reserve(b.quads.size());
        for (const auto& o : order) sorted.push_back(b.quads[o.second]);
        b.quads = std::move(sorted);
        b.viewDepth = sum / static_cast<float>(b.quads.size());
    }

    std::stable_sort(batches.begin(), batches.end(), [](const RenderBatch& x, const RenderBatch& y) {
        const bool xt = x.shader->Queue() >= RenderQueue::Transparent,
                   yt = y.shader->Queue() >= RenderQueue::Transparent;
        // Opaque batches come first and stay in first-seen order, as the final false makes them
        // equal to a stable sort; transparent ones follow, largest mean view z first.
        if (xt != yt) return !xt;
        if (xt) return x.viewDepth > y.viewDepth;
        return false;
    });
    return batches;
}

FrameStats CountFrame(const FrameDrawList& list) {
    FrameStats stats;
    std::vector<const RenderCamera*> cameras;
    for (const RenderCamera& c : list.Cameras()) cameras.push_back(&c);
    for (const RenderCamera* c : cameras) {
        // Batches are counted per camera, so a mesh seen by two cameras counts twice here, while
        // meshDraws below counts it once, culled or not.
        const std::vector<RenderBatch> batches = BuildBatches(list, *c);
        for (const RenderBatch& b : batches) {
            stats.drawCalls += b.DrawCalls();
            ++stats.batches;
        }
        if (c->clear == CameraClear::Sky && list.Sky() && list.Sky()->GetShader().IsSupported())
            ++stats.drawCalls;
        if (!list.WorldTriangles().empty()) ++stats.drawCalls;
        for (const auto& effect : c->imageEffects)
            if (effect) ++stats.drawCalls;
    }
    stats.meshDraws = static_cast<int>(list.Meshes().size());
    stats.particles = static_cast<int>(list.Particles().size());
    stats.drawCalls += static_cast<int>(list.Ui().Batches().size());
    return stats;
}

}  // namespace Engine
