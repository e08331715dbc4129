/*
 * Turns a pull into a ballistic jump: CalculateProjectile checks the input, derives launch
 * velocity, flight time and range, and updates the preview; ShootProjectile gives that velocity to
 * the body. _canShoot blocks starting, aiming and shooting from the shot until EndProjectile runs
 * after the computed flight time. A valid CalculateProjectile has to come before a shot, which
 * reuses its stored results.
 */
#include "combat/projectile/Projectile.h"

#include <algorithm>

#include "combat/PlayerAnimation.h"
#include "combat/projectile/ProjectileViewer.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameConfig.h"

namespace Tovik::Projectile {

using Engine::Vec2;
using Engine::Vec3;

void Projectile::Describe(Engine::TypeBuilder<Projectile>& t) {
    t.Inject("_projectileViewer", &Projectile::_projectileViewer);
    t.Field("rigid", &Projectile::rigid);
    t.Field("pullStrength", &Projectile::pullStrength);
    t.Field("showDebug", &Projectile::showDebug);
    t.Field("totalIndicators", &Projectile::totalIndicators);
    t.Inject("_gameConfig", &Projectile::_gameConfig, "", true);
    t.Method("ShootProjectile", &Projectile::ShootProjectile);
    t.Method("EndProjectile", &Projectile::EndProjectile);
}

void Projectile::Awake() {
    _anim = Object()->GetComponentInChildren<Zelbo::PlayerAnimation>(true);
}

bool Projectile::ReverseInput() const {
    return _gameConfig && _gameConfig->playerVariables.reverseInput;
}

std::pair<float, float> Projectile::GetRelativeFinalPosition(float vx, float uy, float t, float g) {
    return {vx * t, -0.5f * g * t * t + uy * t};
}

float Projectile::GetHeightAtXDistance(float vx, float uy, float g, float x) {
    // A vertical shot has no x speed, so 0.001 stands in to avoid dividing by zero.
    const float tau = x / (vx == 0 ? 0.001f : vx);
    return -0.5f * g * tau * tau + uy * tau;
}

void Projectile::LoadProjectileData(Vec2 input, Vec3) {
    const float g = Engine::Physics::Gravity().y;
    _projectileVector = input * pullStrength;
    // Time to come back to launch height: an upward speed of 10 under gravity -10 gives 2 * -10 /
    // -10 = 2 s.
    _time = 2 * (-_projectileVector.y) / g;
    // The helper subtracts gravity, so it gets the positive size. With x speed 3 the range is 6,
    // and h is 0, the height at the end of the arc.
    const auto [x, h] = GetRelativeFinalPosition(_projectileVector.x, _projectileVector.y, _time, -g);
    _xDistance = x;
    _maxHeight = h;
}

bool Projectile::IsValidProjectile(Vec2 input) {
    _validProjectile = ReverseInput() ? input.y < 0 : input.y > 0;
    if (_validProjectile && _projectileViewer->IsValid()) {
        if (!_projectileViewer->IsActive()) _projectileViewer->ShowProjectile();
    } else if (_projectileViewer->IsActive()) {
        if (_anim) _anim->Idle();
        _projectileViewer->HideProjectile();
    }
    return _validProjectile;
}

void Projectile::CalculateProjectile(Vec2 input, Vec3 thisPosition) {
    if (!_canShoot || !IsValidProjectile(input)) return;
    LoadProjectileData(input, thisPosition);
    const float g = Engine::Physics::Gravity().y;
    // At least one point, since the step below divides by n.
    const int n = std::max(1, totalIndicators);
    _positionsBetween.assign(static_cast<size_t>(n), Vec3(0, 0, 0));
    const float vx = _projectileVector.x == 0 ? 0.001f : _projectileVector.x;
    const float step = _xDistance / static_cast<float>(n);
    float x = 0;
    const Vec3 self = Object()->Position();
    for (int i = 1; i <= n; ++i) {
        x += step;
        const float tau = x / vx;
        // Here g keeps its negative sign, hence the plus: with speeds 3 and 10 and gravity -10, x
        // = 3 gives tau 1 and y = -5 + 10 = 5, the top of the arc.
        const float y = 0.5f * g * tau * tau + _projectileVector.y * tau;
        _positionsBetween[static_cast<size_t>(i - 1)] = thisPosition + Vec3(x, y, self.z);
    }
    _projectileViewer->UpdateIndicators(input, thisPosition);
}

void Projectile::StartProjectile(Vec2 pullPosition) {
    if (!_canShoot) return;
    _projectileViewer->ShowProjectile();
    _projectileViewer->StartProjectile(pullPosition);
}

void Projectile::ShootProjectile() {
    if (!_canShoot || !_validProjectile) return;
    if (Engine::Rigidbody* rb = rigid.Get())
        rb->SetVelocity(Vec3(_projectileVector.x, _projectileVector.y, 0));
    _canShoot = false;
    _projectileViewer->HideProjectile();
    // The next shot is unlocked by time, not by contact with the ground.
    Invoke("EndProjectile", _time);
}

void Projectile::EndProjectile() {
    _canShoot = true;
}

ZELBO_COMPONENT(Projectile, "Tovik.Projectile.Projectile");

}  // namespace Tovik::Projectile
