/*
 * Turns the start, pulling and release events of one gesture into a previewed and then launched
 * jump. The start event stores the anchor, each pulling event measures the distance from it and
 * recalculates the arc, and the release decides from what the last pulling events left behind.
 * That decision rests on _calculationStarted, _validProjectile and _dist, so Shoot does not
 * measure the release position itself.
 */
#include "combat/projectile/PullReleaseInputListener.h"

#include <glm/geometric.hpp>

#include "combat/PlayerAnimation.h"
#include "combat/PlayerStateController.h"
#include "combat/projectile/Projectile.h"
#include "combat/projectile/ProjectileViewer.h"
#include "engine/core/SceneObject.h"
#include "game/GameConfig.h"
#include "game/GameSignals.h"
#include "game/input/PullReleaseInput.h"

namespace Tovik::Projectile {

using Engine::Vec2;
using Engine::Vec3;

void PullReleaseInputListener::Describe(Engine::TypeBuilder<PullReleaseInputListener>& t) {
    t.Inject("_playerStateController", &PullReleaseInputListener::_playerStateController);
    t.Inject("_projectileViewer", &PullReleaseInputListener::_projectileViewer);
    t.Field("projectileCenter", &PullReleaseInputListener::projectileCenter);
    t.Inject("_projectile", &PullReleaseInputListener::_projectile);
    t.Inject("_pullReleaseInput", &PullReleaseInputListener::_pullReleaseInput);
    t.Inject("_signalBus", &PullReleaseInputListener::_signalBus);
    t.Field("minDistance", &PullReleaseInputListener::minDistance);
    t.Field("maxDistance", &PullReleaseInputListener::maxDistance);
    t.Inject("_gameConfig", &PullReleaseInputListener::_gameConfig, "", true);
}

void PullReleaseInputListener::Awake() {
    _anim = Object()->GetComponentInChildren<Zelbo::PlayerAnimation>(true);
}

void PullReleaseInputListener::OnEnable() {
    if (!_pullReleaseInput) return;
    _pullReleaseInput->PullStartEvent.Add(this, &PullReleaseInputListener::StartCalculation);
    _pullReleaseInput->PullingEvent.Add(this, &PullReleaseInputListener::Calculate);
    _pullReleaseInput->ReleaseEvent.Add(this, &PullReleaseInputListener::Shoot);
}

// Mirrors OnEnable handler for handler; one left out here would go on receiving pulls while the
// component is disabled.
void PullReleaseInputListener::OnDisable() {
    if (!_pullReleaseInput) return;
    _pullReleaseInput->PullStartEvent.Remove(this, &PullReleaseInputListener::StartCalculation);
    _pullReleaseInput->PullingEvent.Remove(this, &PullReleaseInputListener::Calculate);
    _pullReleaseInput->ReleaseEvent.Remove(this, &PullReleaseInputListener::Shoot);
}

Vec3 PullReleaseInputListener::CenterPosition() const {
    const Engine::SceneObject* c = projectileCenter.Get();
    return c ? c->Position() : Object()->Position();
}

// Only the sign of y counts, and y = 0 is refused in both settings. A factor of (3, 2) is valid
// normally and (3, -2) when the input is reversed; without a configuration the input counts as not
// reversed.
bool PullReleaseInputListener::DirectionValid(Vec2 moveFactor) const {
    const bool reverse = _gameConfig && _gameConfig->playerVariables.reverseInput;
    return reverse ? moveFactor.y < 0 : moveFactor.y > 0;
}

void PullReleaseInputListener::StartCalculation(Vec2 position) {
    _anchorPos = position;
}

void PullReleaseInputListener::Calculate(Vec2 vector2, Vec2 moveFactor) {
    const Vec2 d = vector2 - _anchorPos;
    // The squared length, compared directly with the squared thresholds. The default minDistance
    // of 100 is a pull of 10 pixels, for instance (6, 8), and the default maxDistance of 1500 is
    // about 38.7 pixels.
    _dist = glm::dot(d, d);
    const bool grounded =
        _playerStateController && _playerStateController->State() == Zelbo::PlayerState::Grounded;
    if (!_calculationStarted) {
        // A pull that has not moved yet prepares the projectile but does not count as aiming, so
        // no aim signal is fired for a mere press.
        if (_dist <= 0) {
            _projectile->StartProjectile(vector2);
            _projectileViewer->SetValid(true);
            return;
        }
        // The first real movement opens the aim and then runs on, so the same event also
        // calculates the arc.
        _calculationStarted = true;
        _projectile->StartProjectile(vector2);
        _projectileViewer->SetValid(true);
        _projectileViewer->SetState(true);
        if (grounded) _signalBus->Fire(Zelbo::GameSignals::ProjectileAimStartSignal{_anchorPos});
    }
    // The pull is back at its anchor: a release now ends early in Shoot, and the next movement
    // opens the aim again.
    if (_dist <= 0) {
        _calculationStarted = false;
        _projectileViewer->SetValid(false);
        _projectileViewer->HideProjectile();
    }
    // Past the limit the arc keeps the last factor from within it, so pulling further adds no
    // power. A pull of (30, 20) gives 1300 and still counts; (30, 30) gives 1800 and is held. The
    // return also leaves _validProjectile as the last pull within the limit set it.
    if (_dist > maxDistance) {
        _projectile->CalculateProjectile(_lastMoveFactor, CenterPosition());
        _projectileViewer->SetFullPower(true);
        return;
    }
    _projectileViewer->SetFullPower(false);
    _projectileViewer->SetState(_dist > minDistance);
    _lastMoveFactor = moveFactor;
    _projectile->CalculateProjectile(moveFactor, CenterPosition());
    if (grounded) _signalBus->Fire(Zelbo::GameSignals::ProjectileAimingSignal{vector2, moveFactor});
    _validProjectile = DirectionValid(moveFactor);
}

void PullReleaseInputListener::Shoot(Vec2 releasePosition) {
    // The preview ends with its gesture, also when the hero left the ground during the aim and the
    // launch is refused.
    _projectileViewer->HideProjectile();
    if (!_calculationStarted) return;
    // A valid pull that is long enough launches and leaves. A valid one that is too short still
    // fires the release signal but goes on to the idle animation, and one in a refused direction
    // goes there without a signal.
    if (_validProjectile) {
        if (_dist >= minDistance) {
            _calculationStarted = false;
            _projectile->ShootProjectile();
            _signalBus->Fire(Zelbo::GameSignals::ProjectileReleaseSignal{releasePosition});
            return;
        }
        _projectileViewer->HideProjectile();
        _signalBus->Fire(Zelbo::GameSignals::ProjectileReleaseSignal{releasePosition});
    }
    if (_anim) _anim->Idle();
}

ZELBO_COMPONENT(PullReleaseInputListener, "Tovik.Projectile.PullReleaseInputListener");

}  // namespace Tovik::Projectile
