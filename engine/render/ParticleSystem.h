#pragma once
// A particle system component: plays the simulation from its object (bursts, emission over time,
// lifetime, speed, size and colour over life), draws camera-facing quads with its material, plays and
// stops its child systems together with it, and can destroy its object once everything has finished
// (effects copied into the scene to play once).
#include <memory>

#include "engine/core/SceneComponent.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/RenderAssets.h"

namespace Engine {

enum class ParticleStopAction { None, Disable, Destroy };
ZELBO_ENUM_NAMES(ParticleStopAction, {ParticleStopAction::None, "None"},
                 {ParticleStopAction::Disable, "Disable"}, {ParticleStopAction::Destroy, "Destroy"})
enum class ParticleSpace { Local, World };
ZELBO_ENUM_NAMES(ParticleSpace, {ParticleSpace::Local, "Local"}, {ParticleSpace::World, "World"})
ZELBO_ENUM_NAMES(EmitterShape, {EmitterShape::Point, "Point"}, {EmitterShape::Sphere, "Sphere"},
                 {EmitterShape::Cone, "Cone"})

class ParticleSystem : public SceneComponent {
public:
    ParticleSettings settings;  ///< Taken up at each Play.
    bool playOnAwake = true;
    ParticleStopAction stopAction = ParticleStopAction::None;
    ParticleSpace simulationSpace = ParticleSpace::World;
    bool useUnscaledTime = false;  ///< Real time instead of game time (keeps running in slow motion).
    /// Null draws with the default additive particle look.
    std::shared_ptr<Material> material;

    static void Describe(TypeBuilder<ParticleSystem>& t);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    ~ParticleSystem() override;
    static const std::vector<ParticleSystem*>& All();

    /// Starts (or restarts) the system, and its child systems too when asked.
    void Play(bool withChildren = true);
    /// Ends emission; live particles fade out unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    void Emit(int count);
    bool IsPlaying() const { return sim_.IsEmitting(); }
    /// Emitting or showing particles (its children included when asked).
    bool IsAlive(bool withChildren = true) const;
    size_t ParticleCount() const { return sim_.Particles().size(); }
    const ParticleSimulation& Simulation() const { return sim_; }

    /// Adds this system's quads to `out` in world space.
    void AppendQuads(std::vector<ParticleQuad>& out) const;
    const Material& DrawMaterial() const;

    /// Described methods for authored events.
    void PlayAll() { Play(true); }
    void StopAll() { Stop(true); }

private:
    Mat4 EmitterMatrix() const;
    std::vector<ParticleSystem*> Children() const;

    ParticleSimulation sim_;
    bool played_ = false;
};

}  // namespace Engine

namespace Engine {

/// A constant (5) or a range ([2, 5]).
template <>
struct FieldCodec<FloatRange> {
    static void Read(const nlohmann::json& j, FloatRange& out, ReadContext& ctx);
    static nlohmann::json Write(const FloatRange& r, WriteContext& ctx);
};
/// A constant (1) or keys [[time, value], ...].
template <>
struct FieldCodec<FloatCurve> {
    static void Read(const nlohmann::json& j, FloatCurve& out, ReadContext& ctx);
    static nlohmann::json Write(const FloatCurve& c, WriteContext& ctx);
};
/// {"colors": [[time, colour], ...], "alphas": [[time, alpha], ...]}.
template <>
struct FieldCodec<ColorGradient> {
    static void Read(const nlohmann::json& j, ColorGradient& out, ReadContext& ctx);
    static nlohmann::json Write(const ColorGradient& g, WriteContext& ctx);
};

}  // namespace Engine
