// Killables, enemies and their count, allies, jump pads.
#include "combat/Ally.h"
#include "combat/EnemiesController.h"
#include "combat/Enemy.h"
#include "combat/JumpPad.h"
#include "combat/Killable.h"
#include "combat/avatars/AvatarRagdoll.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/ActiveBelow.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"
#include "game/StorageManager.h"

namespace Zelbo {

void Killable::Describe(Engine::TypeBuilder<Killable>& t) {
    t.Inject("_avatarRagdoll", &Killable::_avatarRagdoll);
    t.Field("rigid", &Killable::rigid);
    t.Field("col", &Killable::col);
    t.Inject("_signalBus", &Killable::_signalBus);
    t.Method("SetWin", &Killable::SetWin);
}

void Killable::Awake() {
    _isAlly = Object()->GetComponent<Project::Scripts::Zelbo::Ally>() != nullptr;
}

// The bus is used without a check, so it must be injected before the component is enabled.
// Subscribing here and unsubscribing in OnDisable means that a win fired while this is disabled
// does not set _win.
void Killable::OnEnable() {
    _signalBus->Subscribe<LevelCompleteSignal>(this, &Killable::SetWin);
}
void Killable::OnDisable() {
    _signalBus->Unsubscribe<LevelCompleteSignal>(this, &Killable::SetWin);
}

void Killable::SetWin() {
    _win = true;
}

void Killable::AddDeathForce(const Engine::Vec3& direction, float force) {
    if (_win || _isDead) return;
    // The collider reference is optional; when set, it is switched off before the ragdoll is
    // pushed.
    if (Engine::Collider* c = col.Get()) c->SetEnabled(false);
    _avatarRagdoll->SetDead();
    // The force scales the direction as given, so callers pass a unit vector if the force is to be
    // the full strength of the push.
    _avatarRagdoll->AddForceToRagdoll(direction * force);
    // IsDead stays false for an ally, and no kill is reported for it.
    if (_isAlly) {
        _signalBus->Fire(LevelFailSignal{});
        return;
    }
    // Marked dead before the signal, so a further strike from a listener returns at the top and
    // one enemy is not counted twice.
    _isDead = true;
    _signalBus->Fire(GameSignals::KillSignal{Object()->Position()});
}

void EnemiesController::Describe(Engine::TypeBuilder<EnemiesController>& t) {
    t.Inject("_signalBus", &EnemiesController::_signalBus);
    t.Inject("_storageManager", &EnemiesController::_storageManager);
}

void EnemiesController::Awake() {
    _enemies = ActiveComponentsBelow<Enemy>(*Object());
    // The total is fixed at this moment: enemies added below later do not raise the number of
    // kills needed.
    _storageManager->SetTotalEntities(static_cast<int>(_enemies.size()));
}

// Kills are counted only while this component is enabled, as OnDisable takes the subscription
// back.
void EnemiesController::OnEnable() {
    _signalBus->Subscribe<GameSignals::KillSignal>(this, &EnemiesController::EnemyKill);
}
void EnemiesController::OnDisable() {
    _signalBus->Unsubscribe<GameSignals::KillSignal>(this, &EnemiesController::EnemyKill);
}

void EnemiesController::EnemyKill(const GameSignals::KillSignal&) {
    // The new count is stored before any signal is fired, so listeners to EntityUpdateSignal read
    // the number that includes this kill.
    _storageManager->SetCurrentEntity(_storageManager->CurrentEntity() + 1);
    _signalBus->Fire(EntityUpdateSignal{});
    // With a total of 3, the kill that takes the count from 2 to 3 completes the level. The test
    // runs only on a kill, so a level without enemies does not complete by itself.
    if (_storageManager->CurrentEntity() >= _storageManager->TotalEntities())
        _signalBus->Fire(LevelCompleteSignal{});
}

void JumpPad::Bounce(float bounceTime) {
    Engine::SceneObject* pad = Object();
    Engine::Tweens::ScaleAxisTo(pad, Engine::Axis::Y, 0.2f, bounceTime)
        .SetEase(Engine::Ease::InBounce)
        .OnComplete([pad = Engine::Ref<Engine::SceneObject>(pad), bounceTime] {
            // The callback holds a handle instead of the plain pointer, since the pad can be gone
            // by the time the squash ends; then the return to full height is skipped.
            if (Engine::SceneObject* p = pad.Get())
                Engine::Tweens::ScaleAxisTo(p, Engine::Axis::Y, 1.0f, bounceTime)
                    .SetEase(Engine::Ease::InBounce);
        });
}

ZELBO_COMPONENT(Killable, "Killable");
ZELBO_COMPONENT(Enemy, "Enemy");
ZELBO_COMPONENT(EnemiesController, "EnemiesController");
ZELBO_COMPONENT(JumpPad, "JumpPad");

}  // namespace Zelbo

namespace Project::Scripts::Zelbo {

void Ally::Describe(Engine::TypeBuilder<Ally>& t) {
    t.Field("helpVisual", &Ally::helpVisual);
    t.Inject("_signalBus", &Ally::_signalBus);
    t.Method("SetWin", &Ally::SetWin);
}

void Ally::Start() {
    if (Engine::SceneObject* sign = helpVisual.Get()) {
        // The authored scale has to be saved first, or the tween would grow the sign from zero to
        // zero.
        _initScale = sign->LocalScale();
        sign->SetLocalScale(Engine::Vec3(0, 0, 0));
        Engine::Tweens::ScaleTo(sign, _initScale, 1.0f);
    }
    // Climbs from this object through its parents and stops at the first rigid body, so a body on
    // the object itself is preferred to one above it.
    for (Engine::SceneObject* o = Object(); o && !_rb; o = o->Parent())
        _rb = o->GetComponent<Engine::Rigidbody>();
}

void Ally::OnEnable() {
    _signalBus->Subscribe<::Zelbo::LevelCompleteSignal>(this, &Ally::SetWin);
}
void Ally::OnDisable() {
    _signalBus->Unsubscribe<::Zelbo::LevelCompleteSignal>(this, &Ally::SetWin);
}

void Ally::SetWin() {
    if (Engine::SceneObject* sign = helpVisual.Get()) sign->SetActive(false);
    // _rb is filled in by Start and remains null if no rigid body was found; the sign is hidden
    // either way.
    if (_rb) _rb->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
}

ZELBO_COMPONENT(Ally, "Ally");

}  // namespace Project::Scripts::Zelbo
