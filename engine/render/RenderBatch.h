#pragma once
// Groups a frame's draws for one camera into batches: mesh draws whose shader, mesh and resolved
// property values are equal become one instanced draw; particle quads of equal materials become one
// merged buffer. Shared by the GL renderer and the counting null renderer.
#include <vector>

#include "engine/render/FrameDrawList.h"

namespace Engine {

enum class BatchKind { Mesh, Particles };

struct RenderBatch {
    BatchKind kind = BatchKind::Mesh;
    const Shader* shader = nullptr;
    const Mesh* mesh = nullptr;       ///< Mesh batches.
    MaterialProperties values;        ///< Shader defaults, material values, then block overrides.
    std::vector<Mat4> instances;      ///< Mesh batches: one model matrix per draw.
    std::vector<ParticleQuad> quads;  ///< Particle batches, back to front.
    float viewDepth = 0;              ///< Farthest first among blended batches.
    bool outline = false;             ///< Toon batches with an outline width above zero.

    /// GPU draw calls this batch costs (two with an outline).
    int DrawCalls() const { return outline ? 2 : 1; }
};

struct FrameStats {
    int drawCalls = 0;
    int batches = 0;
    int meshDraws = 0;  ///< Mesh draws before batching.
    int particles = 0;
};

/// Batches in draw order for `camera`: opaque, then blended ones back to front.
std::vector<RenderBatch> BuildBatches(const FrameDrawList& list, const RenderCamera& camera);

/// What a whole frame costs: every camera's batches, its sky and image-effect passes, and the UI.
FrameStats CountFrame(const FrameDrawList& list);

}  // namespace Engine
