#pragma once
// Tears a rope, once, when one of its particles touches a collider tagged "Finish" (the blade, spikes).
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Engine {
class Rope;
class RopeSolver;
struct RopeCollisionEventArgs;
}  // namespace Engine

namespace Pravix {

class RopeSolverCollision : public Engine::SceneComponent {
public:
    static void Describe(Engine::TypeBuilder<RopeSolverCollision>& t);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Solver_OnCollision(Engine::RopeSolver& sender, const Engine::RopeCollisionEventArgs& e);
    /// Tears element i when it has neighbours on both sides, else the middle element; then rebuilds.
    void TearRope(Engine::Rope* rope, int i);
    /// The ropes torn so far.
    size_t CutRopeCount() const { return _cutRopes.size(); }

private:
    Engine::Ref<Engine::RopeSolver> m_solver;
    Engine::SignalHub* _signalBus = nullptr;
    std::vector<Engine::Ref<Engine::Rope>> _cutRopes;
    int _handler = 0;
};

}  // namespace Pravix
