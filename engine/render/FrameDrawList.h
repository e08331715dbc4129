#pragma once
// Everything one frame draws: the cameras, the light, the sky, mesh draws, particle quads and the UI.
// Scene components fill it; a renderer turns it into batches and draw calls. It refers to meshes and
// materials by pointer, so they must live until the frame is rendered.
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/UiDrawList.h"

namespace Engine {

struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const MaterialPropertyBlock* block = nullptr;  ///< Optional overrides.
    Mat4 model{1.0f};
    int layer = 0;
};

/// One camera-facing particle quad.
struct ParticleQuad {
    Vec3 position{0, 0, 0};
    float size = 1;
    float rotation = 0;  ///< Radians around the view axis.
    ColorRGBA color = ColorRGBA::White();
};

/// A corner of a world-space coloured triangle (vector shapes outside the UI).
struct ColoredVertex {
    Vec3 position{0, 0, 0};
    ColorRGBA color = ColorRGBA::White();
};

struct ParticleDraw {
    const Material* material = nullptr;
    size_t first = 0;  ///< Into FrameDrawList::Particles().
    size_t count = 0;
    int layer = 0;
};

class FrameDrawList {
public:
    void Clear();

    void AddCamera(const RenderCamera& camera) { cameras_.push_back(camera); }
    void SetLight(const DirectionalLightData& light) { light_ = light; }
    /// The sky material drawn behind cameras that clear to the sky (null: background colour).
    void SetSky(std::shared_ptr<const Material> sky) { sky_ = std::move(sky); }
    void AddMesh(const Mesh& mesh, const Material& material, const Mat4& model,
                 const MaterialPropertyBlock* block = nullptr, int layer = 0);
    void AddParticles(const Material& material, std::span<const ParticleQuad> quads, int layer = 0);
    /// Triangles (three vertices each) in world space, drawn alpha-blended after the scene.
    void AddWorldTriangles(std::span<const ColoredVertex> vertices, int layer = 0);
    UiDrawList& Ui() { return ui_; }

    const std::vector<RenderCamera>& Cameras() const { return cameras_; }
    const DirectionalLightData& Light() const { return light_; }
    const std::shared_ptr<const Material>& Sky() const { return sky_; }
    const std::vector<MeshDraw>& Meshes() const { return meshes_; }
    const std::vector<ParticleDraw>& ParticleDraws() const { return particleDraws_; }
    const std::vector<ParticleQuad>& Particles() const { return particles_; }
    const std::vector<ColoredVertex>& WorldTriangles() const { return worldTriangles_; }
    int WorldTriangleLayer() const { return worldLayer_; }
    const UiDrawList& Ui() const { return ui_; }

private:
    std::vector<RenderCamera> cameras_;
    DirectionalLightData light_;
    std::shared_ptr<const Material> sky_;
    std::vector<MeshDraw> meshes_;
    std::vector<ParticleDraw> particleDraws_;
    std::vector<ParticleQuad> particles_;
    std::vector<ColoredVertex> worldTriangles_;
    int worldLayer_ = 0;
    UiDrawList ui_;
};

}  // namespace Engine
