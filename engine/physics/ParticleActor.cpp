/*
 * Stores particles in parallel arrays, with one index meaning the same particle in each, and marks
 * the solver, if there is one, after each change.
 */
#include "engine/physics/ParticleActor.h"

#include "engine/physics/RopeSolver.h"

namespace Engine {

void ParticleActor::OnDisable() {
    if (solver_) solver_->RemoveActor(this);
}

// The three vectors need equal lengths, as nothing here checks them; velocities alone are sized to
// the positions.
void ParticleActor::SetParticles(std::vector<Vec3> positions, std::vector<float> invMasses,
                                 std::vector<float> radii) {
    positions_ = std::move(positions);
    invMasses_ = std::move(invMasses);
    radii_ = std::move(radii);
    velocities_.assign(positions_.size(), Vec3(0));
    ParticlesChanged();
}

int ParticleActor::AddParticle(const Vec3& position, const Vec3& velocity, float invMass, float radius) {
    positions_.push_back(position);
    velocities_.push_back(velocity);
    invMasses_.push_back(invMass);
    radii_.push_back(radius);
    ParticlesChanged();
    return static_cast<int>(positions_.size()) - 1;
}

void ParticleActor::ParticlesChanged() {
    if (solver_) solver_->MarkDirty();
}

}  // namespace Engine
