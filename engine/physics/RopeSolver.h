#pragma once
// The particle-rope solver: a position-based solver, stepped every fixed step, for the particle actors
// (ropes) enabled below its object. Each step it finds the colliders near every actor, then in substeps
// integrates gravity, keeps the links at their rest length, holds attached particles to their targets
// (dynamic attachments push and pull the target's rigid body, which pulls back) and keeps particles out
// of solid colliders. Afterwards it reports the step's contacts (triggers included) to its handlers.
#include <functional>
#include <vector>

#include "engine/core/SceneComponent.h"

namespace Engine {

class Collider;
class ParticleActor;

/// A particle near or inside a collider at the start of a step.
struct RopeContact {
    /// Between the particle's surface and the collider's (negative when they overlap).
    float distance = 0;
    /// Solver index of the particle.
    int particle = 0;
    /// Index of the collider in the ColliderRegistry.
    int collider = 0;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
};

struct RopeCollisionEventArgs {
    std::vector<RopeContact> contacts;
};

class RopeSolver : public SceneComponent {
public:
    using CollisionHandler = std::function<void(RopeSolver& sender, const RopeCollisionEventArgs& e)>;

    int substeps = 4;
    int iterations = 3;
    /// Share of particle velocity lost per second.
    float damping = 0.2f;
    /// Share of sliding velocity lost on every substep in contact.
    float friction = 0.3f;

    static void Describe(TypeBuilder<RopeSolver>& t);
    void FixedUpdate() override;
    void OnDisable() override;

    /// One step of `dt` seconds (the fixed step calls it).
    void Step(float dt);

    /// The actors in solver order (numbered as of the last step).
    const std::vector<ParticleActor*>& Actors() const { return actors_; }
    /// The particle-owner table: the actor of a solver index, or nullptr.
    ParticleActor* OwnerOf(int solverIndex) const;
    int ParticleCount() const { return static_cast<int>(owners_.size()); }

    /// Handlers get every step's contacts after the step; the token removes the handler.
    int AddCollisionHandler(CollisionHandler handler);
    void RemoveCollisionHandler(int token);

    /// Takes in the actors below the object and numbers their particles (done before every step).
    void Refresh();

private:
    friend class ParticleActor;
    struct Pin;
    struct Plane;
    void RemoveActor(ParticleActor* actor);
    void MarkDirty() { dirty_ = true; }
    void CollectPins(std::vector<Pin>& pins);
    void Detect(float dt, std::vector<Plane>& planes, RopeCollisionEventArgs& args);
    void Notify(const RopeCollisionEventArgs& args);

    std::vector<ParticleActor*> actors_;
    std::vector<ParticleActor*> owners_;
    std::vector<std::pair<int, CollisionHandler>> handlers_;
    int nextToken_ = 1;
    bool dirty_ = true;
};

}  // namespace Engine
