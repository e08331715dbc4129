// Something an attack can kill: ragdolls on death, reports kills or a lost ally.
#include "combat/Killable.h"

#include "combat/Ally.h"
#include "combat/avatars/AvatarRagdoll.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameSignals.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"

namespace Zelbo {

void Killable::Describe(Engine::TypeBuilder<Killable>& t) {
    t.Inject("_avatarRagdoll", &Killable::_avatarRagdoll);
    t.Field("rigid", &Killable::rigid);
    t.Field("col", &Killable::col);
    t.Inject("_signalBus", &Killable::_signalBus);
    t.Listen<LevelCompleteSignal, &Killable::SetWin>();
    t.Listen<LevelFailSignal, &Killable::SetFail>();
    t.Method("SetWin", &Killable::SetWin);
    t.Method("SetFail", &Killable::SetFail);
}

void Killable::Awake() {
    // Decided once here; an Ally component added later does not change how a strike is reported.
    _isAlly = Object()->GetComponent<Project::Scripts::Zelbo::Ally>() != nullptr;
}

void Killable::SetWin() {
    _win = true;
}

void Killable::SetFail() {
    _fail = true;
}

void Killable::AddDeathForce(const Engine::Vec3& direction, float force) {
    // Each killable keeps its own copy of the level's outcome, set by the two signals it listens
    // to.
    if (_win || _fail || _isDead) return;
    if (Engine::Collider* c = col.Get()) c->SetEnabled(false);
    _avatarRagdoll->SetDead();
    _avatarRagdoll->AddForceToRagdoll(direction * force);
    // An ally's strike ends here without a KillSignal, so it never adds to the kill count. Its
    // _isDead stays false; later strikes are turned away by _fail, which the LevelFailSignal sets.
    if (_isAlly) {
        _signalBus->Fire(LevelFailSignal{});
        return;
    }
    // Set before the signal goes out, so a listener that asks IsDead or strikes again already
    // finds it dead.
    _isDead = true;
    _signalBus->Fire(GameSignals::KillSignal{Object()->Position()});
}

ZELBO_COMPONENT(Killable, "Killable");

}  // namespace Zelbo
