#include "engine/physics/RopeBlueprint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {
constexpr int kSamplesPerSegment = 64;
// Particles placed per generation step: a 4-unit rope at the default resolution takes three frames.
constexpr size_t kParticlesPerStep = 16;

Vec3 Bezier(const RopeControlPoint& a, const RopeControlPoint& b, float t) {
    const Vec3 p1 = a.position + a.outTangent;
    const Vec3 p2 = b.position + b.inTangent;
    const float u = 1 - t;
    return u * u * u * a.position + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * b.position;
}
}  // namespace

void RopeControlPoint::Describe(TypeBuilder<RopeControlPoint>& t) {
    t.Field("position", &RopeControlPoint::position);
    t.Field("inTangent", &RopeControlPoint::inTangent);
    t.Field("outTangent", &RopeControlPoint::outTangent);
    t.Field("normal", &RopeControlPoint::normal);
    t.Field("mass", &RopeControlPoint::mass);
    t.Field("rotationalMass", &RopeControlPoint::rotationalMass);
    t.Field("thickness", &RopeControlPoint::thickness);
    t.Field("filter", &RopeControlPoint::filter);
    t.Field("color", &RopeControlPoint::color);
    t.Field("name", &RopeControlPoint::name);
}

void RopeBlueprint::Describe(TypeBuilder<RopeBlueprint>& t) {
    t.Field("resolution", &RopeBlueprint::resolution);
    t.Field("thickness", &RopeBlueprint::thickness);
    t.Field("controlPoints", &RopeBlueprint::controlPoints);
}
ZELBO_TYPE(RopeBlueprint, "RopeBlueprint");

void RopeBlueprint::ClearPath() {
    pending_.clear();
    pendingEdits_ = true;
}

void RopeBlueprint::AddControlPoint(const Vec3& position, const Vec3& inTangent, const Vec3& outTangent,
                                    const Vec3& normal, float mass, float rotationalMass, float thickness_,
                                    int filter, const ColorRGBA& color, const std::string& name) {
    if (!pendingEdits_) pending_ = controlPoints;
    pendingEdits_ = true;
    pending_.push_back(RopeControlPoint{position, inTangent, outTangent, normal, mass, rotationalMass,
                                        thickness_, filter, color, name});
}

void RopeBlueprint::FlushEvents() {
    if (!pendingEdits_) return;
    controlPoints = std::move(pending_);
    pending_.clear();
    pendingEdits_ = false;
    generated_ = false;
}

void RopeBlueprint::BeginGeneration() {
    positions_.clear();
    invMasses_.clear();
    radii_.clear();
    elements_.clear();
    groups_.clear();
    arc_.clear();
    generated_ = false;
    generating_ = true;
    nextParticle_ = 0;
    particleCount_ = 0;
    if (controlPoints.empty()) return;
    arc_.push_back({0, controlPoints[0].position, 0, 0});
    for (size_t s = 0; s + 1 < controlPoints.size(); ++s)
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const float t = float(i) / kSamplesPerSegment;
            const Vec3 p = Bezier(controlPoints[s], controlPoints[s + 1], t);
            arc_.push_back({arc_.back().distance + glm::length(p - arc_.back().position), p, int(s), t});
        }
    const float length = arc_.back().distance;
    particleCount_ = controlPoints.size() == 1
                         ? 1
                         : std::max<size_t>(2, static_cast<size_t>(std::lround(length * resolution)) + 1);
}

bool RopeBlueprint::GenerateStep() {
    if (generated_) return true;
    if (!generating_) BeginGeneration();
    const float length = arc_.empty() ? 0 : arc_.back().distance;
    size_t sample = 0;
    for (size_t placed = 0; placed < kParticlesPerStep && nextParticle_ < particleCount_;
         ++placed, ++nextParticle_) {
        const float s = particleCount_ > 1 ? length * float(nextParticle_) / float(particleCount_ - 1) : 0;
        while (sample + 1 < arc_.size() && arc_[sample + 1].distance < s) ++sample;
        const Sample& a = arc_[sample];
        const Sample& b = arc_[std::min(sample + 1, arc_.size() - 1)];
        const float span = b.distance - a.distance;
        const float f = span > 0 ? std::clamp((s - a.distance) / span, 0.0f, 1.0f) : 0;
        const RopeControlPoint& from = controlPoints[static_cast<size_t>(b.segment)];
        const RopeControlPoint& to =
            controlPoints[std::min(static_cast<size_t>(b.segment) + 1, controlPoints.size() - 1)];
        const float t = Lerp(a.t, b.t, f);
        positions_.push_back(glm::mix(a.position, b.position, f));
        const float mass = Lerp(from.mass, to.mass, t);
        invMasses_.push_back(mass > 0 ? 1 / mass : 0);
        radii_.push_back(thickness * Lerp(from.thickness, to.thickness, t));
    }
    if (nextParticle_ < particleCount_) return false;
    Finish();
    return true;
}

void RopeBlueprint::Generate() {
    BeginGeneration();
    while (!GenerateStep()) {
    }
}

void RopeBlueprint::Finish() {
    for (size_t i = 0; i + 1 < positions_.size(); ++i)
        elements_.push_back({int(i), int(i + 1), glm::length(positions_[i + 1] - positions_[i])});
    // Control point k owns the particle at its place along the path.
    const float length = arc_.empty() ? 0 : arc_.back().distance;
    for (size_t k = 0; k < controlPoints.size(); ++k) {
        ParticleGroup g{controlPoints[k].name, {}};
        const float at = arc_.empty() ? 0 : arc_[std::min(k * kSamplesPerSegment, arc_.size() - 1)].distance;
        if (!positions_.empty()) {
            const float f = length > 0 ? at / length : 0;
            g.particleIndices.push_back(int(std::lround(f * float(positions_.size() - 1))));
        }
        groups_.push_back(std::move(g));
    }
    arc_.clear();
    generating_ = false;
    generated_ = true;
}

float RopeBlueprint::Length() const {
    float sum = 0;
    for (const RopeElement& e : elements_) sum += e.restLength;
    return sum;
}

std::shared_ptr<RopeBlueprint> RopeBlueprint::Copy() const {
    auto copy = std::make_shared<RopeBlueprint>(*this);
    return copy;
}

}  // namespace Engine
