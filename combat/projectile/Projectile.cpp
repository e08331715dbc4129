// The jump launcher, its preview and the gesture listener that drives them.
#include "combat/projectile/Projectile.h"

#include <glm/geometric.hpp>

#include "combat/PlayerAnimation.h"
#include "combat/PlayerStateController.h"
#include "combat/projectile/ProjectileViewer.h"
#include "combat/projectile/PullReleaseInputListener.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderPropertyId.h"
#include "engine/scene/Instantiate.h"
#include "game/GameConfig.h"
#include "game/GameSignals.h"
#include "game/input/PullReleaseInput.h"

namespace Tovik::Projectile {

using Engine::Vec2;
using Engine::Vec3;

// Projectile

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
    const float tau = x / (vx == 0 ? 0.001f : vx);
    return -0.5f * g * tau * tau + uy * tau;
}

void Projectile::LoadProjectileData(Vec2 input, Vec3) {
    const float g = Engine::Physics::Gravity().y;
    _projectileVector = input * pullStrength;
    _time = 2 * (-_projectileVector.y) / g;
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
    const int n = std::max(1, totalIndicators);
    _positionsBetween.assign(static_cast<size_t>(n), Vec3(0, 0, 0));
    const float vx = _projectileVector.x == 0 ? 0.001f : _projectileVector.x;
    const float step = _xDistance / static_cast<float>(n);
    float x = 0;
    const Vec3 self = Object()->Position();
    for (int i = 1; i <= n; ++i) {
        x += step;
        const float tau = x / vx;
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
    Invoke("EndProjectile", _time);
}

void Projectile::EndProjectile() {
    _canShoot = true;
}

// ProjectileViewer

int ProjectileViewer::TINT_COLOR = Engine::ShaderPropertyId::Of("_TintColor");

void ProjectileViewer::Describe(Engine::TypeBuilder<ProjectileViewer>& t) {
    t.Inject("_projectile", &ProjectileViewer::_projectile);
    t.Field("indicatorTemplate", &ProjectileViewer::indicatorTemplate);
    t.Field("viewer", &ProjectileViewer::viewer);
    t.Field("indicatorsClip", &ProjectileViewer::indicatorsClip);
    t.Field("indicatorMat", &ProjectileViewer::indicatorMat);
    t.Field("inactiveColor", &ProjectileViewer::inactiveColor);
    t.Field("activeColor", &ProjectileViewer::activeColor);
    t.Method("InitProjectile", &ProjectileViewer::InitProjectile);
    t.Method("ShowProjectile", &ProjectileViewer::ShowProjectile);
    t.Method("HideProjectile", &ProjectileViewer::HideProjectile);
}

void ProjectileViewer::Start() {
    InitProjectile();
}

void ProjectileViewer::InitProjectile() {
    _indicators.clear();
    Engine::SceneObject* original = indicatorTemplate.Get();
    const int n = _projectile ? _projectile->TotalIndicators() : 0;
    for (int i = 0; i < n && original; ++i)
        _indicators.push_back(
            Engine::Instantiate(*original, Object()->Position(), Engine::Quat(1, 0, 0, 0), Object()));
    HideProjectile();
}

void ProjectileViewer::HideProjectile() {
    for (Engine::SceneObject* dot : _indicators) dot->SetActive(false);
    _isActive = false;
    if (Engine::SceneObject* v = viewer.Get()) v->SetActive(false);
}

void ProjectileViewer::ShowProjectile() {
    const size_t n = _indicators.size();
    for (Engine::SceneObject* dot : _indicators) dot->SetPosition(Vec3(0, 999, 0));
    for (size_t i = 0; i < n; ++i) {
        const float f = static_cast<float>(i + 1) / static_cast<float>(n);
        if (indicatorsClip.x <= f && f <= indicatorsClip.y) _indicators[i]->SetActive(true);
    }
    _isActive = true;
    if (Engine::SceneObject* v = viewer.Get()) v->SetActive(true);
}

void ProjectileViewer::StartProjectile(Vec2) {}

void ProjectileViewer::UpdateIndicators(Vec2, Vec3) {
    const auto& points = _projectile->PositionsBetween();
    for (size_t i = 0; i < _indicators.size() && i < points.size(); ++i)
        _indicators[i]->SetPosition(points[i]);
    Engine::SceneObject* v = viewer.Get();
    if (!v || points.empty()) return;
    const Vec3 d(points[0].x - v->Position().x, points[0].y - v->Position().y, 0);
    if (glm::length(d) < 1e-6f) return;
    v->SetRotation(glm::quatLookAtLH(glm::normalize(d), Vec3(0, 1, 0)));
}

void ProjectileViewer::SetState(bool active) {
    if (active == _active) return;
    _active = active;
    if (indicatorMat) indicatorMat->SetColor(TINT_COLOR, active ? activeColor : inactiveColor);
}

// PullReleaseInputListener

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

bool PullReleaseInputListener::DirectionValid(Vec2 moveFactor) const {
    const bool reverse = _gameConfig && _gameConfig->playerVariables.reverseInput;
    return reverse ? moveFactor.y < 0 : moveFactor.y > 0;
}

void PullReleaseInputListener::StartCalculation(Vec2 position) {
    _anchorPos = position;
}

void PullReleaseInputListener::Calculate(Vec2 vector2, Vec2 moveFactor) {
    const Vec2 d = vector2 - _anchorPos;
    _dist = glm::dot(d, d);
    const bool grounded =
        _playerStateController && _playerStateController->State() == Zelbo::PlayerState::Grounded;
    if (!_calculationStarted) {
        if (_dist <= 0) {
            _projectile->StartProjectile(vector2);
            _projectileViewer->SetValid(true);
            return;
        }
        _calculationStarted = true;
        _projectile->StartProjectile(vector2);
        _projectileViewer->SetValid(true);
        _projectileViewer->SetState(true);
        if (grounded) _signalBus->Fire(Zelbo::GameSignals::ProjectileAimStartSignal{_anchorPos});
    }
    if (_dist <= 0) {
        _calculationStarted = false;
        _projectileViewer->SetValid(false);
        _projectileViewer->HideProjectile();
    }
    if (_dist > maxDistance) {
        _projectile->CalculateProjectile(_lastMoveFactor, CenterPosition());
        return;
    }
    _projectileViewer->SetState(_dist > minDistance);
    _lastMoveFactor = moveFactor;
    _projectile->CalculateProjectile(moveFactor, CenterPosition());
    if (grounded) _signalBus->Fire(Zelbo::GameSignals::ProjectileAimingSignal{vector2, moveFactor});
    _validProjectile = DirectionValid(moveFactor);
}

void PullReleaseInputListener::Shoot(Vec2 releasePosition) {
    if (!_calculationStarted) return;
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

ZELBO_COMPONENT(Projectile, "Tovik.Projectile.Projectile");
ZELBO_COMPONENT(ProjectileViewer, "Tovik.Projectile.ProjectileViewer");
ZELBO_COMPONENT(PullReleaseInputListener, "Tovik.Projectile.PullReleaseInputListener");

}  // namespace Tovik::Projectile
