#include "engine/physics/Rope.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

void Rope::Describe(TypeBuilder<Rope>& t) {
    t.Field("blueprint", &Rope::blueprint_);
    t.Field("stretchingScale", &Rope::stretchingScale);
    t.Field("tearingEnabled", &Rope::tearingEnabled);
    t.Field("tearResistanceMultiplier", &Rope::tearResistanceMultiplier);
}
ZELBO_COMPONENT(Rope, "Rope");
ZELBO_COMPONENT(RopeCursor, "RopeCursor");

void Rope::Awake() {
    if (blueprint_ && elements_.empty()) SetBlueprint(blueprint_);
}

void Rope::SetBlueprint(std::shared_ptr<RopeBlueprint> blueprint) {
    blueprint_ = std::move(blueprint);
    elements_.clear();
    torn_.clear();
    if (!blueprint_) {
        SetParticles({}, {}, {});
        SetConstraints({});
        return;
    }
    if (!blueprint_->Generated()) blueprint_->Generate();
    SetParticles(blueprint_->Positions(), blueprint_->InvMasses(), blueprint_->Radii());
    elements_ = blueprint_->Elements();
    torn_.assign(elements_.size(), false);
    RebuildConstraintsFromElements();
}

void Rope::SetStretchingScale(float scale) {
    stretchingScale = scale;
    RebuildConstraintsFromElements();
}

float Rope::RestLength() const {
    float sum = 0;
    for (const RopeElement& e : elements_) sum += e.restLength;
    return sum;
}

float Rope::MinLength() const {
    if (!blueprint_ || blueprint_->Elements().empty()) return 0;
    return blueprint_->Length() / float(blueprint_->Elements().size());
}

float Rope::MaxLength() const {
    return blueprint_ ? 2 * blueprint_->Length() : 0;
}

void Rope::SetRestLength(float length) {
    const float current = RestLength();
    if (current <= 0) return;
    const float scale = std::clamp(length, MinLength(), MaxLength()) / current;
    for (RopeElement& e : elements_) e.restLength *= scale;
    RebuildConstraintsFromElements();
}

bool Rope::IsTornAfter(size_t element) const {
    return element < torn_.size() && torn_[element];
}

bool Rope::Tear(int element) {
    if (element < 0 || static_cast<size_t>(element) >= elements_.size()) return false;
    const size_t e = static_cast<size_t>(element);
    if (torn_[e]) return false;
    const int shared = elements_[e].particle2;
    const size_t p = static_cast<size_t>(shared);
    // The two new ends share the particle's mass.
    const float w = InvMasses()[p] * 2;
    SetInvMass(shared, w);
    elements_[e].particle2 = AddParticle(Positions()[p], Velocities()[p], w, Radii()[p]);
    torn_[e] = true;
    return true;
}

void Rope::RebuildConstraintsFromElements() {
    std::vector<RopeElement> c = elements_;
    for (RopeElement& e : c) e.restLength *= stretchingScale;
    SetConstraints(std::move(c));
}

const std::vector<ParticleGroup>* Rope::Groups() const {
    return blueprint_ ? &blueprint_->Groups() : nullptr;
}

void Rope::AfterStep() {
    if (!tearingEnabled) return;
    const auto& c = Constraints();
    bool torn = false;
    for (size_t i = 0; i < c.size() && i < elements_.size(); ++i) {
        const float length =
            glm::length(Positions()[size_t(c[i].particle2)] - Positions()[size_t(c[i].particle1)]);
        if (length > c[i].restLength * tearResistanceMultiplier) torn |= Tear(int(i));
    }
    if (torn) RebuildConstraintsFromElements();
}

void RopeCursor::ChangeLength(float newLength) {
    if (Rope* rope = Object()->GetComponent<Rope>()) rope->SetRestLength(newLength);
}

}  // namespace Engine
