/*
 * Listens to the solver's collision events while enabled and turns a touching contact into a tear.
 * Each contact passes a chain of tests: distance, collider tag, owning rope and whether that rope
 * was cut before. Only then is the solver's particle number converted for TearRope.
 */
#include "mechanics/rope/RopeSolverCollision.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/Rope.h"
#include "engine/physics/RopeSolver.h"

namespace Pravix {

void RopeSolverCollision::Describe(Engine::TypeBuilder<RopeSolverCollision>& t) {
    t.Inject("_signalBus", &RopeSolverCollision::_signalBus, "", true);
}
ZELBO_COMPONENT(RopeSolverCollision, "RopeSolverCollision");

void RopeSolverCollision::Awake() {
    m_solver = Object()->GetComponent<Engine::RopeSolver>();
}

void RopeSolverCollision::OnEnable() {
    // The handler captures this object, so OnDisable has to remove it with the number kept here.
    if (Engine::RopeSolver* s = m_solver.Get())
        _handler = s->AddCollisionHandler(
            [this](Engine::RopeSolver& sender, const Engine::RopeCollisionEventArgs& e) {
                Solver_OnCollision(sender, e);
            });
}

void RopeSolverCollision::OnDisable() {
    if (Engine::RopeSolver* s = m_solver.Get()) s->RemoveCollisionHandler(_handler);
    _handler = 0;
}

void RopeSolverCollision::Solver_OnCollision(Engine::RopeSolver& sender,
                                             const Engine::RopeCollisionEventArgs& e) {
    for (const Engine::RopeContact& contact : e.contacts) {
        // Written as a negated comparison so that a NaN distance is skipped too; overlapping
        // contacts with a negative distance pass.
        if (!(contact.distance < 0.01f)) continue;
        Engine::Collider* collider = Engine::ColliderRegistry::Instance().At(contact.collider);
        if (!collider || !collider->Object()->CompareTag("Finish")) continue;
        auto* rope = dynamic_cast<Engine::Rope*>(sender.OwnerOf(contact.particle));
        if (!rope) continue;
        // Several particles of a rope can touch the blade at once or over successive steps; the
        // list keeps the first tear the only one.
        if (std::find(_cutRopes.begin(), _cutRopes.end(), rope) != _cutRopes.end()) continue;
        _cutRopes.emplace_back(rope);
        // The contact names the particle among all of the solver's; the rope's own numbering says where.
        TearRope(rope, contact.particle - rope->SolverOffset());
    }
}

void RopeSolverCollision::TearRope(Engine::Rope* rope, int i) {
    const int n = static_cast<int>(rope->Elements().size());
    // With 10 elements, 1 to 8 are torn where they were hit, while 0 and 9 fall back to element 5,
    // so that neither end is cut right at its anchor.
    if (1 <= i && i < n - 1) {
        rope->tearingEnabled = true;
        rope->Tear(i);
    } else {
        rope->Tear(static_cast<int>(n * 0.5f));
    }
    rope->RebuildConstraintsFromElements();
}

}  // namespace Pravix
