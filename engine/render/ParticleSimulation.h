#pragma once
// The simulation behind a particle system: emission over time and in bursts, lifetime, speed, size and
// colour over life, gravity. Plain data in, camera-facing quads out; the scene component wraps it.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/render/FrameDrawList.h"

namespace Engine {

template <class T>
class TypeBuilder;

/// Colour over a 0..1 time: colour keys and alpha keys, linear between keys (like a two-key gradient).
struct ColorGradient {
    std::vector<std::pair<float, ColorRGBA>> colorKeys{
        {0.0f, ColorRGBA::White()}};  ///< Alpha of these is unused.
    std::vector<std::pair<float, float>> alphaKeys{{0.0f, 1.0f}};
    static ColorGradient TwoKeys(ColorRGBA color1, float alpha1, ColorRGBA color2, float alpha2);
    ColorRGBA Evaluate(float t) const;
};

/// A float over a 0..1 time, linear between keys.
struct FloatCurve {
    std::vector<std::pair<float, float>> keys{{0.0f, 1.0f}};
    static FloatCurve Linear(float from, float to) { return FloatCurve{{{0.0f, from}, {1.0f, to}}}; }
    float Evaluate(float t) const;
};

struct FloatRange {
    float min = 1, max = 1;
    FloatRange() = default;
    FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally as a range
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class EmitterShape { Point, Sphere, Cone };

struct ParticleBurst {
    float time = 0;
    int count = 10;
    static void Describe(TypeBuilder<ParticleBurst>& t);  // fields for scene files
};

struct ParticleSettings {
    float duration = 1;  ///< Seconds of one emission cycle.
    bool looping = false;
    FloatRange startDelay{0};
    FloatRange startLifetime{1};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    FloatRange startRotation{0};  ///< Radians.
    ColorRGBA startColor = ColorRGBA::White();
    float gravity = 0;        ///< Units per second squared pulling down world y.
    float drag = 0;           ///< Fraction of speed lost per second.
    float emissionRate = 10;  ///< Particles per second while the cycle runs.
    std::vector<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Cone;
    float shapeRadius = 0.2f;
    float coneAngle = 25;  ///< Half-angle in degrees around the emitter's up (+y) axis.
    int maxParticles = 1000;
    FloatCurve sizeOverLife;
    ColorGradient colorOverLife;
    static void Describe(TypeBuilder<ParticleSettings>& t);  // fields for scene files
};

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    ColorRGBA color = ColorRGBA::White();
};

class ParticleSimulation {
public:
    explicit ParticleSimulation(ParticleSettings settings = {}, uint32_t seed = 1);

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }
    void Seed(uint32_t seed) { random_.seed(seed); }

    /// Starts a new cycle (restarting when already playing).
    void Play();
    /// Ends emission; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    bool IsEmitting() const { return emitting_; }
    /// Emitting or still showing particles.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    /// Seconds into the current cycle (after the start delay).
    float Time() const { return time_; }

    /// Advances by dt seconds; new particles start at the emitter's world transform.
    void Step(float dt, const Mat4& emitter);
    /// Spawns `count` particles at once.
    void Emit(int count, const Mat4& emitter);

    const std::vector<Particle>& Particles() const { return particles_; }
    /// Adds one quad per live particle (size and colour over life applied).
    void AppendQuads(std::vector<ParticleQuad>& out) const;

private:
    float Pick(const FloatRange& r);
    void Spawn(const Mat4& emitter);

    ParticleSettings settings_;
    std::mt19937 random_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float delay_ = 0;
    float time_ = 0;
    float emitDebt_ = 0;
    size_t nextBurst_ = 0;
};

}  // namespace Engine
