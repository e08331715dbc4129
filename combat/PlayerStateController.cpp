/*
 * Each physics step settles the hero's state: a running dash comes first, a failed ground probe
 * means in the air, and a close enough hit means grounded. FindGround leaves its hit in
 * `_hitInfo`, from which FixedUpdate reads the layer, distance and landing point. A landing has
 * two stages: a probe hit picks the animation, then touchdown fires the signal and swaps dashing
 * for shooting. Awake must run first, as it builds the mask the probe casts against.
 */
#include "combat/PlayerStateController.h"

#include <string>

#include "combat/PlayerAnimation.h"
#include "combat/PlayerDash.h"
#include "combat/projectile/Projectile.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/GameSignals.h"

namespace Zelbo {

using Engine::Vec3;

namespace {
std::string Where(const Vec3& p) {
    return Engine::Format("(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
}
}  // namespace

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
    _checkLayer = Engine::LayerMask(groundLayer.value | enemyLayer.value);
}

bool PlayerStateController::FindGround(const Vec3& feet, const Vec3& down) {
    constexpr float kRaise = 3, kRadius = 0.5f;
    // At or below the feet, within this much, is ground the hero stands on.
    constexpr float kFeetTolerance = 0.05f;
    _hitInfo = Engine::RaycastHit{};
    if (!Engine::Physics::SphereCast(feet + Vec3(0, kRaise, 0), kRadius, down, _hitInfo, rayLength,
                                     _checkLayer))
        return false;
    // Ground well below the feet passes as well; how near it must be for a touchdown is decided in
    // FixedUpdate.
    if (_hitInfo.point.y <= feet.y + kFeetTolerance) return true;
    // The cast starts above the hero, so under a ledge it finds the ledge's top (or the side of a head)
    // while the hero is in the air. The same cast goes on from just above the feet; its distances stay
    // measured from the raised origin.
    const float skipped = kRaise - kRadius - kFeetTolerance;
    // `skipped` is 3 - 0.5 - 0.05 = 2.45, how much lower this cast starts. With a rayLength of 4
    // it may travel 1.55 more; at 2.45 or less nothing is left to cast and the probe fails.
    Engine::RaycastHit below;
    if (rayLength <= skipped ||
        !Engine::Physics::SphereCast(feet + Vec3(0, kRadius + kFeetTolerance, 0), kRadius, down, below,
                                     rayLength - skipped, _checkLayer) ||
        below.point.y > feet.y + kFeetTolerance) {
        // Drops the rejected ledge hit, so a false return does not leave it behind.
        _hitInfo = Engine::RaycastHit{};
        return false;
    }
    // Puts both casts on one scale for the groundRayLength test: a travel of 0.1 here becomes
    // 2.55.
    below.distance += skipped;
    _hitInfo = below;
    return true;
}

void PlayerStateController::FixedUpdate() {
    if (_dash->InDash()) {
        _landing = false;
        _state = PlayerState::InDash;
        return;
    }
    Engine::SceneObject* self = Object();
    if (!FindGround(self->Position(), -self->Up())) {
        // Logs the change only, while the calls below repeat on every airborne step.
        if (_state != PlayerState::InAir) Engine::Log::Debug("Hero in the air at " + Where(self->Position()));
        _state = PlayerState::InAir;
        _projectile->SetCanShoot(false);
        _dash->SetCanDash(true);
        _landing = false;
        return;
    }
    // Runs once after each clearing of `_landing`, whether by an airborne step, a dash or the
    // touchdown below.
    if (!_landing) {
        if (_anim) {
            if (_hitInfo.object && _hitInfo.object->InLayerMask(groundLayer))
                _anim->Landing();
            else
                _anim->KillLanding();
        }
        _landing = true;
    }
    if (_state == PlayerState::Grounded) return;
    // Ground is in reach but not touched yet, so the previous state, InAir or InDash, stays until
    // a later step.
    if (_hitInfo.distance > groundRayLength) return;
    // Set before the signal is fired, so a handler that asks for State() reads Grounded.
    _state = PlayerState::Grounded;
    Engine::Log::Debug("Hero landed at " + Where(self->Position()));
    _landing = false;
    _signalBus->Fire(GameSignals::PlayerLandSignal{_hitInfo.point});
    _projectile->SetCanShoot(true);
    Engine::Time::SetTimeScale(1);
    _dash->SetCanDash(false);
    if (_dash->Dashing()) _dash->TurnOffDashPhysics();
}

ZELBO_COMPONENT(PlayerStateController, "PlayerStateController");

}  // namespace Zelbo
