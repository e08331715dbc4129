// The hero's state probe, contacts, clips and echo trail.
#include <cstdio>
#include <glm/geometric.hpp>
#include <string>

#include "combat/DashTrigger.h"
#include "combat/JumpPad.h"
#include "combat/Killable.h"
#include "combat/PlayerAnimation.h"
#include "combat/PlayerCollision.h"
#include "combat/PlayerDash.h"
#include "combat/PlayerEchoEffect.h"
#include "combat/PlayerStateController.h"
#include "combat/projectile/Projectile.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Instantiate.h"
#include "game/GameSignals.h"
#include "game/LevelSignals.h"

namespace Zelbo {

using Engine::Vec3;

namespace {
// Only x and y reach the text, so (1.5, -2, 7) reads "(1.50, -2.00)"; snprintf cuts a longer
// result to fit the 64 bytes and still terminates it.
std::string Where(const Vec3& p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}
}  // namespace

// PlayerStateController

void PlayerStateController::Describe(Engine::TypeBuilder<PlayerStateController>& t) {
    t.Inject("_projectile", &PlayerStateController::_projectile);
    t.Inject("_dash", &PlayerStateController::_dash);
    t.Field("rayLength", &PlayerStateController::rayLength);
    t.Field("groundRayLength", &PlayerStateController::groundRayLength);
    t.Field("groundLayer", &PlayerStateController::groundLayer);
    t.Field("enemyLayer", &PlayerStateController::enemyLayer);
    t.Inject("_signalBus", &PlayerStateController::_signalBus);
}

void PlayerStateController::Awake() {
    _anim = Object()->GetComponentInChildren<PlayerAnimation>(true);
    // Both layers share one mask, so a single cast finds ground and enemies alike; FixedUpdate
    // then asks the object it hit which of the two it was.
    _checkLayer = Engine::LayerMask(groundLayer.value | enemyLayer.value);
}

// Sorts each physics step into dash, air, approach or touchdown, tested in that order. Each case
// returns early, so the effects at the bottom run just on the step where the hero enters Grounded.
void PlayerStateController::FixedUpdate() {
    if (_dash->InDash()) {
        // A dash overrides the probe. Clearing the flag lets a landing clip start afterwards, and
        // leaving Grounded makes the next close hit count as a new touchdown.
        _landing = false;
        _state = PlayerState::InDash;
        return;
    }
    Engine::SceneObject* self = Object();
    // The sweep starts 3 units above the hero's position, so rayLength and groundRayLength both
    // have to allow for that height.
    const Vec3 origin = self->Position() + Vec3(0, 3, 0);
    const Vec3 down = -self->Up();
    _hitInfo = Engine::RaycastHit{};
    if (!Engine::Physics::SphereCast(origin, 0.5f, down, _hitInfo, rayLength, _checkLayer)) {
        // The state still holds the previous step's value here, so the message marks the entry
        // into the air and is not repeated during the fall.
        if (_state != PlayerState::InAir) Engine::Log::Debug("Hero in the air at " + Where(self->Position()));
        _state = PlayerState::InAir;
        // In the air the hero may dash but not shoot; the touchdown code below swaps the two.
        _projectile->SetCanShoot(false);
        _dash->SetCanDash(true);
        _landing = false;
        return;
    }
    // While the probe keeps hitting, the flag stops the clip from restarting on every step. The
    // clip begins once something is within rayLength, which can be before the hero is near enough
    // to be grounded.
    if (!_landing) {
        if (_anim) {
            // The mask joins two layers, so an object outside groundLayer was found through
            // enemyLayer and gets the other clip, as does a hit with no object.
            if (_hitInfo.object && _hitInfo.object->InLayerMask(groundLayer))
                _anim->Landing();
            else
                _anim->KillLanding();
        }
        _landing = true;
    }
    if (_state == PlayerState::Grounded) return;
    // With rayLength 6 and groundRayLength 3, for example, a hit at 4 starts the clip but leaves
    // the state alone, while a hit at 2.9 goes on to the touchdown.
    if (_hitInfo.distance > groundRayLength) return;
    _state = PlayerState::Grounded;
    Engine::Log::Debug("Hero landed at " + Where(self->Position()));
    _landing = false;
    _signalBus->Fire(GameSignals::PlayerLandSignal{_hitInfo.point});
    _projectile->SetCanShoot(true);
    // An aim in progress has slowed time, and once dashing is forbidden its release returns early
    // in AimEndShoot, so normal speed has to come back here.
    Engine::Time::SetTimeScale(1);
    _dash->SetCanDash(false);
    // Dashing() is also true during an aim, so landing in the middle of one clears its flag, arrow
    // and tint and stops the body.
    if (_dash->Dashing()) _dash->TurnOffDashPhysics();
}

// PlayerCollision

void PlayerCollision::Describe(Engine::TypeBuilder<PlayerCollision>& t) {
    t.Inject("_playerDash", &PlayerCollision::_playerDash);
    t.Inject("_rigidbody", &PlayerCollision::_rigidbody);
    t.Field("playerCollisionForce", &PlayerCollision::playerCollisionForce);
    t.Field("playerDash", &PlayerCollision::playerDash);
    t.Field("bounceTime", &PlayerCollision::bounceTime);
    t.Field("bounceForce", &PlayerCollision::bounceForce);
    t.Inject("_signalBus", &PlayerCollision::_signalBus);
    // Invoke finds these two by name, so the strings must match the ones OnCollisionEnter passes
    // to it.
    t.Method("BounceUp", &PlayerCollision::BounceUp);
    t.Method("TurnOffDashTrigger", &PlayerCollision::TurnOffDashTrigger);
}

void PlayerCollision::Awake() {
    _anim = Object()->GetComponentInChildren<PlayerAnimation>(true);
}

// An Obstacle needs a Killable and a Misc object needs a JumpPad, or the contact has no effect.
// The dash state is read through the playerDash reference, the dash force through the injected
// _playerDash.
void PlayerCollision::OnCollisionEnter(const Engine::Contact& collision) {
    Engine::SceneObject* hit = collision.otherObject;
    if (!hit) return;
    PlayerDash* dash = playerDash.Get();
    if (hit->CompareTag("Obstacle")) {
        Killable* k = hit->GetComponent<Killable>();
        if (!k) return;
        // PlayerDash raises this flag in AimStart and clears it in TurnOffDashPhysics, so a
        // contact during the aim takes this branch too.
        if (dash && dash->Dashing()) {
            const Engine::Vec2 in = dash->Input();
            k->AddDeathForce(Vec3(in.x, in.y, 0), _playerDash->PlayerDashForce());
            if (DashTrigger* trigger = dash->GetDashTrigger()) {
                trigger->SetTriggerEnabled(true);
                Invoke("TurnOffDashTrigger", 0.5f);
            }
            _signalBus->Fire(GameSignals::DashCollisionSignal{hit->Position()});
        } else {
            const Vec3 towardsHero = Object()->Position() - hit->Position();
            // Coinciding positions would mean dividing by zero, so they give a zero direction
            // instead. With the hero at (3, 4, 0) and the obstacle at the origin, l is 5 and the
            // direction is (0.6, 0.8, 0).
            const float l = glm::length(towardsHero);
            k->AddDeathForce(l > 0 ? towardsHero / l : Vec3(0, 0, 0), playerCollisionForce);
        }
    } else if (hit->CompareTag("Misc")) {
        JumpPad* pad = hit->GetComponent<JumpPad>();
        if (pad && _canBounce) {
            // Closed until BounceUp runs, so another pad contact within bounceTime cannot queue a
            // second launch.
            _canBounce = false;
            pad->Bounce(bounceTime);
            Invoke("BounceUp", bounceTime);
        }
    }
}

void PlayerCollision::BounceUp() {
    if (_rigidbody) {
        // Clearing the velocity first makes the launch the same however fast the hero was falling.
        _rigidbody->SetVelocity(Vec3(0, 0, 0));
        _rigidbody->AddForce(Vec3(0, bounceForce, 0), Engine::ForceMode::Impulse);
    }
    if (_anim) _anim->JumpStart();
    // Reopened even without a rigidbody; otherwise no later pad would respond.
    _canBounce = true;
}

void PlayerCollision::TurnOffDashTrigger() {
    if (PlayerDash* dash = playerDash.Get())
        if (DashTrigger* trigger = dash->GetDashTrigger()) trigger->SetTriggerEnabled(false);
}

// PlayerAnimation

void PlayerAnimation::Describe(Engine::TypeBuilder<PlayerAnimation>& t) {
    t.Inject("_animationPlayer", &PlayerAnimation::_animationPlayer);
    t.Inject("_signalBus", &PlayerAnimation::_signalBus);
    t.Field("idle", &PlayerAnimation::idle);
    t.Field("jumpLoad", &PlayerAnimation::jumpLoad);
    t.Field("jumpStart", &PlayerAnimation::jumpStart);
    t.Field("dashLoad", &PlayerAnimation::dashLoad);
    t.Field("dashStart", &PlayerAnimation::dashStart);
    t.Field("falling", &PlayerAnimation::falling);
    t.Field("landing", &PlayerAnimation::landing);
    t.Field("killLanding", &PlayerAnimation::killLanding);
    t.Field("dashCollisionLanding", &PlayerAnimation::dashCollisionLanding);
    t.Field("win", &PlayerAnimation::win);
    t.Method("Idle", &PlayerAnimation::Idle);
    t.Method("JumpLoad", &PlayerAnimation::JumpLoad);
    t.Method("JumpStart", &PlayerAnimation::JumpStart);
    t.Method("DashLoad", &PlayerAnimation::DashLoad);
    t.Method("DashStart", &PlayerAnimation::DashStart);
    t.Method("Falling", &PlayerAnimation::Falling);
    t.Method("Win", &PlayerAnimation::Win);
    t.Method("Landing", &PlayerAnimation::Landing);
    t.Method("KillLanding", &PlayerAnimation::KillLanding);
    t.Method("DashCollisionLanding", &PlayerAnimation::DashCollisionLanding);
}

void PlayerAnimation::Start() {
    Idle();
}

// Each signal and method paired here needs the same pair in OnDisable, or a disabled component
// would go on receiving that signal.
void PlayerAnimation::OnEnable() {
    _signalBus->Subscribe<GameSignals::DashAimStartSignal>(this, &PlayerAnimation::DashLoad);
    _signalBus->Subscribe<GameSignals::DashReleaseSignal>(this, &PlayerAnimation::DashStart);
    _signalBus->Subscribe<GameSignals::ProjectileAimStartSignal>(this, &PlayerAnimation::JumpLoad);
    _signalBus->Subscribe<GameSignals::ProjectileReleaseSignal>(this, &PlayerAnimation::JumpStart);
    _signalBus->Subscribe<LevelCompleteSignal>(this, &PlayerAnimation::Win);
}

void PlayerAnimation::OnDisable() {
    _signalBus->Unsubscribe<GameSignals::DashAimStartSignal>(this, &PlayerAnimation::DashLoad);
    _signalBus->Unsubscribe<GameSignals::DashReleaseSignal>(this, &PlayerAnimation::DashStart);
    _signalBus->Unsubscribe<GameSignals::ProjectileAimStartSignal>(this, &PlayerAnimation::JumpLoad);
    _signalBus->Unsubscribe<GameSignals::ProjectileReleaseSignal>(this, &PlayerAnimation::JumpStart);
    _signalBus->Unsubscribe<LevelCompleteSignal>(this, &PlayerAnimation::Win);
}

void PlayerAnimation::Fade(const std::shared_ptr<Engine::AnimationClip>& clip, float speed) {
    if (_animationPlayer && clip) _animationPlayer->CrossFade(clip, 0.3f, speed);
}

void PlayerAnimation::Idle() {
    Fade(idle);
}
void PlayerAnimation::JumpLoad() {
    Fade(jumpLoad);
}
void PlayerAnimation::JumpStart() {
    Fade(jumpStart, 1.25f);
}
void PlayerAnimation::DashLoad() {
    Fade(dashLoad);
}
void PlayerAnimation::DashStart() {
    Fade(dashStart);
}
void PlayerAnimation::Falling() {
    Fade(falling);
}
void PlayerAnimation::Win() {
    Fade(win);
}
void PlayerAnimation::DashCollisionLanding() {
    Fade(dashCollisionLanding);
}

void PlayerAnimation::Landing() {
    if (!_animationPlayer || !landing) return;
    if (_animationPlayer->IsPlaying()) _animationPlayer->Stop();
    // The callback may run after this component is gone, so it holds a Ref and checks it rather
    // than capturing this.
    const Engine::Ref<PlayerAnimation> self(this);
    _animationPlayer->CrossFade(landing, 0.3f, 2, [self] {
        if (PlayerAnimation* a = self.Get()) a->Idle();
    });
}

void PlayerAnimation::KillLanding() {
    if (!_animationPlayer || !killLanding) return;
    const Engine::Ref<PlayerAnimation> self(this);
    _animationPlayer->CrossFade(killLanding, 0.3f, 2, [self] {
        if (PlayerAnimation* a = self.Get()) a->Idle();
    });
}

// PlayerEchoEffect

void PlayerEchoEffect::Describe(Engine::TypeBuilder<PlayerEchoEffect>& t) {
    t.Field("startTimeBetweenSpawns", &PlayerEchoEffect::startTimeBetweenSpawns);
    t.Field("echo", &PlayerEchoEffect::echo);
}

namespace {
// The Ref is passed by value so that it lives in the coroutine frame during the wait; the copy may
// already be destroyed by then, hence the check.
Engine::Routine DestroyAfter(Engine::Ref<Engine::SceneObject> copy, double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (Engine::SceneObject* o = copy.Get()) o->Destroy();
}
}  // namespace

// Counts down by frame time and spawns at zero or below. With an interval of 0.05 s and frames of
// 0.02 s, the timer goes 0.05, 0.03, 0.01, -0.01, and the next frame spawns. The timer restarts
// even when no echo is set.
void PlayerEchoEffect::Update() {
    if (_timeBetweenSpawns <= 0) {
        if (Engine::SceneObject* original = echo.Get()) {
            Engine::SceneObject* copy =
                Engine::Instantiate(*original, Object()->Position(), Engine::Quat(1, 0, 0, 0));
            if (copy) {
                // Switched on explicitly, so an inactive object can serve as the template.
                copy->SetActive(true);
                StartRoutine(DestroyAfter(Engine::Ref<Engine::SceneObject>(copy), 0.5));
            }
        }
        _timeBetweenSpawns = startTimeBetweenSpawns;
    } else {
        _timeBetweenSpawns -= Engine::Time::DeltaTime();
    }
}

ZELBO_COMPONENT(PlayerStateController, "PlayerStateController");
ZELBO_COMPONENT(PlayerCollision, "PlayerCollision");
ZELBO_COMPONENT(PlayerAnimation, "PlayerAnimation");
ZELBO_COMPONENT(PlayerEchoEffect, "PlayerEchoEffect");

}  // namespace Zelbo
