#pragma once
// Something the rope solver simulates: a set of particles (world positions, velocities, inverse masses,
// radii) held together by distance constraints. An actor takes part while it is enabled below a
// RopeSolver's object; the solver numbers every actor's particles in one sequence (solver indices).
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/physics/RopeBlueprint.h"

namespace Engine {

class RopeSolver;

class ParticleActor : public SceneComponent {
public:
    size_t ParticleCount() const { return positions_.size(); }
    const std::vector<Vec3>& Positions() const { return positions_; }
    const std::vector<Vec3>& Velocities() const { return velocities_; }
    const std::vector<float>& InvMasses() const { return invMasses_; }
    const std::vector<float>& Radii() const { return radii_; }
    /// The distance constraints the solver keeps.
    const std::vector<RopeElement>& Constraints() const { return constraints_; }
    /// The particle groups that attachments refer to; null when the actor has none.
    virtual const std::vector<ParticleGroup>* Groups() const { return nullptr; }

    /// The solver simulating this actor, or nullptr.
    RopeSolver* Solver() const { return solver_; }
    /// The solver index of the actor's first particle (valid while in a solver).
    int SolverOffset() const { return offset_; }

    void OnDisable() override;

protected:
    /// Replaces the particles (world space); velocities start at rest.
    void SetParticles(std::vector<Vec3> positions, std::vector<float> invMasses, std::vector<float> radii);
    /// Adds one particle and returns its index.
    int AddParticle(const Vec3& position, const Vec3& velocity, float invMass, float radius);
    void SetInvMass(int particle, float invMass) { invMasses_[static_cast<size_t>(particle)] = invMass; }
    void SetConstraints(std::vector<RopeElement> constraints) { constraints_ = std::move(constraints); }
    /// Tells the solver that the particle count changed (its numbering follows at its next step).
    void ParticlesChanged();
    /// Runs after every solver step, after the contact notices.
    virtual void AfterStep() {}

private:
    friend class RopeSolver;
    std::vector<Vec3> positions_;
    std::vector<Vec3> velocities_;
    std::vector<float> invMasses_;
    std::vector<float> radii_;
    std::vector<RopeElement> constraints_;
    // Solver state.
    std::vector<Vec3> predicted_;
    std::vector<float> stepInvMasses_;  // pinned particles weigh nothing
    RopeSolver* solver_ = nullptr;
    int offset_ = 0;
};

}  // namespace Engine
