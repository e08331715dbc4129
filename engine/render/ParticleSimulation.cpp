/*
 * Simulates the particles of one emitter. Play resets the emission clock, Step moves and expires
 * live particles and then spawns new ones through Emit and Spawn, and AppendQuads turns the
 * current particles into sized, tinted quads. The emitter matrix is applied at birth, so particles
 * do not follow the emitter afterwards. Random values come from one seeded generator, so changing
 * the order of draws changes what a seed produces.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Expects keys in ascending time and holds the end values outside their range. Two keys at the
// same time make a step: with 1 and then 0 at time 0.5, t = 0.5 gives 1 and anything later starts
// from 0.
template <typename T, typename Mix>
T EvaluateKeys(const std::vector<std::pair<float, T>>& keys, float t, T fallback, Mix mix) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            const float span = keys[i].first - keys[i - 1].first;
            return mix(keys[i - 1].second, keys[i].second, span > 0 ? (t - keys[i - 1].first) / span : 1.0f);
        }
    }
    return keys.back().second;
}
}  // namespace

ColorGradient ColorGradient::TwoKeys(ColorRGBA color1, float alpha1, ColorRGBA color2, float alpha2) {
    ColorGradient g;
    g.colorKeys = {{0.0f, color1}, {1.0f, color2}};
    g.alphaKeys = {{0.0f, alpha1}, {1.0f, alpha2}};
    return g;
}

ColorRGBA ColorGradient::Evaluate(float t) const {
    ColorRGBA c = EvaluateKeys(colorKeys, t, ColorRGBA::White(),
                               [](const ColorRGBA& a, const ColorRGBA& b, float k) { return Lerp(a, b, k); });
    // Alpha has its own track and overwrites whatever alpha the colour keys carry.
    c.a = EvaluateKeys(alphaKeys, t, 1.0f, [](float a, float b, float k) { return Lerp(a, b, k); });
    return c;
}

float FloatCurve::Evaluate(float t) const {
    return EvaluateKeys(keys, t, 1.0f, [](float a, float b, float k) { return Lerp(a, b, k); });
}

ParticleSimulation::ParticleSimulation(ParticleSettings settings, uint32_t seed)
    : settings_(std::move(settings)), random_(seed) {}

float ParticleSimulation::Pick(const FloatRange& r) {
    if (r.min == r.max) return r.min;
    // The distribution requires its lower bound first, so a range written backwards is put in
    // order.
    return std::uniform_real_distribution<float>(std::min(r.min, r.max), std::max(r.min, r.max))(random_);
}

void ParticleSimulation::Play() {
    emitting_ = true;
    delay_ = Pick(settings_.startDelay);
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
    // Step walks the bursts with a single index and needs them in ascending time; the stable sort
    // keeps bursts with equal times in their given order.
    std::stable_sort(settings_.bursts.begin(), settings_.bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSimulation::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSimulation::Spawn(const Mat4& emitter) {
    // At the limit the particle is dropped, not postponed.
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    Vec3 dir(0, 1, 0), offset(0, 0, 0);
    switch (settings_.shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Sphere: {
            // A uniform height and a uniform angle spread directions evenly over the sphere.
            const float z = unit(random_) * 2 - 1, a = unit(random_) * 2 * kPi, r = std::sqrt(1 - z * z);
            dir = {r * std::cos(a), z, r * std::sin(a)};
            // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius,
            // which encloses an eighth of the volume.
            offset = dir * settings_.shapeRadius * std::cbrt(unit(random_));
            break;
        }
        case EmitterShape::Cone: {
            const float half = settings_.coneAngle * kDeg2Rad;
            const float cosMax = std::cos(half);
            // coneAngle is measured from the axis to the edge. Drawing the cosine uniformly covers
            // the cap evenly: at 60 degrees cz lies between 0.5 and 1.
            const float cz = 1 - unit(random_) * (1 - cosMax), a = unit(random_) * 2 * kPi;
            const float sr = std::sqrt(std::max(0.0f, 1 - cz * cz));
            dir = {sr * std::cos(a), cz, sr * std::sin(a)};
            // The square root spreads starting points evenly over the disc. Reusing angle a makes
            // particles lean away from the axis on the side where they start.
            const float rr = settings_.shapeRadius * std::sqrt(unit(random_));
            offset = {rr * std::cos(a), 0, rr * std::sin(a)};
            break;
        }
    }
    Particle p;
    p.position = Vec3(emitter * Vec4(offset, 1.0f));
    // With w = 0 the emitter's translation has no effect, and normalising below keeps its scale
    // out of the speed.
    const Vec3 worldDir = Vec3(emitter * Vec4(dir, 0.0f));
    const float len = glm::length(worldDir);
    p.velocity = (len > 0 ? worldDir / len : Vec3(0, 1, 0)) * Pick(settings_.startSpeed);
    // The lower limit keeps age / lifetime in AppendQuads from dividing by zero.
    p.lifetime = std::max(1e-3f, Pick(settings_.startLifetime));
    p.size = Pick(settings_.startSize);
    p.rotation = Pick(settings_.startRotation);
    p.color = settings_.startColor;
    particles_.push_back(p);
}

void ParticleSimulation::Emit(int count, const Mat4& emitter) {
    for (int i = 0; i < count; ++i) Spawn(emitter);
}

void ParticleSimulation::Step(float dt, const Mat4& emitter) {
    if (dt < 0) dt = 0;
    // Age and move what is alive first, so that particles born this step start at the emitter.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= settings_.gravity * dt;
        // Clamping the factor at 0 stops a particle in a long step instead of reversing it: drag 5
        // and dt 0.5 would otherwise give -1.5.
        if (settings_.drag > 0) p.velocity *= std::max(0.0f, 1.0f - settings_.drag * dt);
        p.position += p.velocity * dt;
    }
    // Expired particles go before spawning, which frees their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!emitting_) return;
    float remaining = dt;
    if (delay_ > 0) {
        const float used = std::min(delay_, remaining);
        delay_ -= used;
        // Emission gets what the delay leaves over: a delay of 0.3 in a step of 0.5 leaves 0.2.
        remaining -= used;
        if (delay_ > 0) return;
    }
    float end = time_ + remaining;
    // The minimum makes a looping pass consume time, so the loop below ends.
    const float duration = std::max(settings_.duration, 1e-3f);
    // One pass covers one cycle or part of it. With duration 5, time_ 4.8 and 0.5 remaining, the
    // first pass runs to 5 and the second from 0 to 0.3.
    for (;;) {
        const float cycleEnd = std::min(end, duration);
        while (nextBurst_ < settings_.bursts.size() && settings_.bursts[nextBurst_].time <= cycleEnd) {
            Emit(settings_.bursts[nextBurst_].count, emitter);
            ++nextBurst_;
        }
        // The fraction carries over between steps: at rate 10 and dt 0.016 the debt grows by 0.16,
        // so the seventh step reaches 1.12, emits one particle and keeps 0.12.
        emitDebt_ += (cycleEnd - time_) * settings_.emissionRate;
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n, emitter);
        time_ = cycleEnd;
        if (end < duration) break;
        if (!settings_.looping) {
            emitting_ = false;
            break;
        }
        end -= duration;
        time_ = 0;
        nextBurst_ = 0;
        // Ending exactly on the boundary leaves bursts at time 0 to the next step.
        if (end <= 0) break;
    }
}

void ParticleSimulation::AppendQuads(std::vector<ParticleQuad>& out) const {
    for (const Particle& p : particles_) {
        // Both curves are read by fraction of life, not seconds.
        const float t = Clamp01(p.age / p.lifetime);
        const ColorRGBA over = settings_.colorOverLife.Evaluate(t);
        const ColorRGBA c{p.color.r * over.r, p.color.g * over.g, p.color.b * over.b, p.color.a * over.a};
        out.push_back({p.position, p.size * settings_.sizeOverLife.Evaluate(t), p.rotation, c});
    }
}

}  // namespace Engine
