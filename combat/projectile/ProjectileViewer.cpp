/*
 * Keeps a row of dots and a pointer in step with the arc that the projectile has calculated. Start
 * builds the dots once through InitProjectile and leaves them hidden; after that ShowProjectile,
 * UpdateIndicators and HideProjectile switch and place the same objects. UpdateIndicators records
 * how far the arc is free in _dotsToTouch and _touched, and PulseDots later reads both to know
 * which dot rests at the larger scale. _isActive gates the rest: while it is false, updates
 * activate no dot and full power cannot turn on.
 */
#include "combat/projectile/ProjectileViewer.h"

#include <glm/geometric.hpp>

#include "combat/BodySweep.h"
#include "combat/StrikeMark.h"
#include "combat/projectile/Projectile.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderPropertyId.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tweens.h"

namespace Tovik::Projectile {

using Engine::Vec2;
using Engine::Vec3;

namespace {
// The dot at a touch is drawn larger: the arc ends there.
constexpr float kTouchDotScale = 1.6f;
}  // namespace

int ProjectileViewer::TINT_COLOR = Engine::ShaderPropertyId::Of("_TintColor");

void ProjectileViewer::Describe(Engine::TypeBuilder<ProjectileViewer>& t) {
    t.Inject("_projectile", &ProjectileViewer::_projectile);
    t.Field("indicatorTemplate", &ProjectileViewer::indicatorTemplate);
    t.Field("viewer", &ProjectileViewer::viewer);
    t.Field("indicatorsClip", &ProjectileViewer::indicatorsClip);
    t.Field("indicatorMat", &ProjectileViewer::indicatorMat);
    t.Field("inactiveColor", &ProjectileViewer::inactiveColor);
    t.Field("activeColor", &ProjectileViewer::activeColor);
    t.Field("fullPowerColor", &ProjectileViewer::fullPowerColor);
    t.Method("InitProjectile", &ProjectileViewer::InitProjectile);
    t.Method("ShowProjectile", &ProjectileViewer::ShowProjectile);
    t.Method("HideProjectile", &ProjectileViewer::HideProjectile);
}

void ProjectileViewer::Start() {
    InitProjectile();
}

void ProjectileViewer::InitProjectile() {
    _indicators.clear();
    _body = Object()->GetComponent<Engine::CapsuleCollider>();
    _mark = Object()->GetComponent<Zelbo::StrikeMark>();
    Engine::SceneObject* original = indicatorTemplate.Get();
    // The resting scale comes from the template and not from a dot, because a dot may be in the
    // middle of a pulse when its scale is needed.
    if (original) _dotScale = original->LocalScale();
    _pointerMats.clear();
    if (Engine::SceneObject* v = viewer.Get()) {
        _pointerScale = v->LocalScale();
        for (Engine::MeshRenderer* r : v->GetComponentsInChildren<Engine::MeshRenderer>(true))
            if (auto m = r->GetMaterial(0)) _pointerMats.push_back(std::move(m));
    }
    // Without a projectile or a template the list stays empty, and the loops over the dots
    // elsewhere do nothing.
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
    // Comes after _isActive is cleared and puts the pointer's scale and tint back if full power
    // was on.
    SetFullPower(false);
    if (_mark) _mark->Clear();
}

// Tests the dot's place in the row, counted from 1, against both ends of the clip range
// inclusively. With 10 dots and a range of 0.25 to 1, dots 0 and 1 (0.1 and 0.2) are left out and
// dot 2 (0.3) is the first one in. Call it only when there are dots, since it divides by their
// number.
bool ProjectileViewer::InClip(size_t i) const {
    const float f = static_cast<float>(i + 1) / static_cast<float>(_indicators.size());
    return indicatorsClip.x <= f && f <= indicatorsClip.y;
}

void ProjectileViewer::ShowProjectile() {
    const size_t n = _indicators.size();
    // Parks the dots far up before activating them, so they do not appear at the places of the
    // previous aim until UpdateIndicators sets new ones.
    for (Engine::SceneObject* dot : _indicators) dot->SetPosition(Vec3(0, 999, 0));
    for (size_t i = 0; i < n; ++i)
        if (InClip(i)) _indicators[i]->SetActive(true);
    _isActive = true;
    if (Engine::SceneObject* v = viewer.Get()) v->SetActive(true);
}

void ProjectileViewer::StartProjectile(Vec2) {}

// Works from the points the projectile holds at the time of the call, so those must be calculated
// first. The pull itself is not used.
void ProjectileViewer::UpdateIndicators(Vec2, Vec3 thisPosition) {
    const auto& points = _projectile->PositionsBetween();
    // The arc as the hero's centre flies it, from the launch point: the dots end where the body would
    // first touch something, the last one on the thing touched (in the arc's plane).
    std::vector<Vec3> path{thisPosition};
    // With the launch point in front, segment k of the path ends at points[k], so a segment's
    // number is also the number of the dot at its end. A touch in segment 3 keeps dots 0 to 3,
    // sets _dotsToTouch to 4 and moves dot 3 onto the touch.
    path.insert(path.end(), points.begin(), points.end());
    const std::optional<Zelbo::PathHit> touch = _body ? Zelbo::SweepAlong(*_body, path) : std::nullopt;
    _dotsToTouch = touch ? touch->segment + 1 : points.size();
    _touched = touch.has_value();
    for (size_t i = 0; i < _indicators.size() && i < points.size(); ++i) {
        Engine::SceneObject* dot = _indicators[i];
        const bool atTouch = touch && i == touch->segment;
        dot->SetPosition(atTouch ? TouchDotPosition(*touch, points[i].z) : points[i]);
        // A pulsing dot keeps the scale its tween gives it; setting it here would fight the pulse.
        if (!Engine::Tweens::IsTweening(dot))
            dot->SetLocalScale(atTouch ? _dotScale * kTouchDotScale : _dotScale);
        if (_isActive) dot->SetActive(InClip(i) && i < _dotsToTouch);
    }
    if (_mark) {
        if (touch)
            _mark->Mark(touch->object);
        else
            _mark->Clear();
    }
    Engine::SceneObject* v = viewer.Get();
    if (!v || points.empty()) return;
    // Depth is dropped, so the pointer turns only by the x and y direction to the first point. The
    // length check below keeps normalize from dividing by zero.
    const Vec3 d(points[0].x - v->Position().x, points[0].y - v->Position().y, 0);
    if (glm::length(d) < 1e-6f) return;
    v->SetRotation(glm::quatLookAtLH(glm::normalize(d), Vec3(0, 1, 0)));
}

Vec3 ProjectileViewer::TouchDotPosition(const Zelbo::PathHit& touch, float z) {
    // On the thing touched, and drawn in front of it (towards the camera) so a ledge or a stickman does
    // not hide the end of the arc.
    const Engine::Camera* camera = Engine::Camera::Main();
    if (touch.collider && camera) {
        const Vec3 centre = touch.collider->WorldCenter();
        // With the thing's centre at z 2, its radius 0.5 and the camera at z -10, the dot goes to
        // 2 - 0.6 = 1.4. Without a collider or a camera the arc point's own z is kept.
        const float towards = camera->Object()->Position().z < centre.z ? -1.0f : 1.0f;
        z = centre.z + towards * (touch.collider->BoundingRadius() + 0.1f);
    }
    return Vec3(touch.point.x, touch.point.y, z);
}

void ProjectileViewer::SetState(bool active) {
    if (active == _active) return;
    _active = active;
    if (indicatorMat) indicatorMat->SetColor(TINT_COLOR, active ? activeColor : inactiveColor);
    TintPointer();
}

// Acts only on a change, so the listener may call it on each pull event and the dots still pulse
// once per crossing. The pointer is scaled from its stored size, so repeated switching does not
// add up.
void ProjectileViewer::SetFullPower(bool full) {
    full = full && _isActive;
    if (full == _fullPower) return;
    _fullPower = full;
    TintPointer();
    if (Engine::SceneObject* v = viewer.Get()) v->SetLocalScale(full ? _pointerScale * 1.6f : _pointerScale);
    if (full) PulseDots();
}

void ProjectileViewer::TintPointer() {
    const Engine::ColorRGBA tint = _fullPower ? fullPowerColor : _active ? activeColor : inactiveColor;
    for (const auto& m : _pointerMats) m->SetColor(TINT_COLOR, tint);
}

void ProjectileViewer::PulseDots() {
    for (size_t i = 0; i < _indicators.size(); ++i) {
        Engine::SceneObject* dot = _indicators[i];
        const Vec3 rest = _touched && i + 1 == _dotsToTouch ? _dotScale * kTouchDotScale : _dotScale;
        // The old tween is stopped and the scale reset first, so that the pulse starts from the
        // resting size and returns to it. The two loops are out and back, 0.12 seconds each; a
        // touch dot peaks at 1.6 * 1.7 = 2.72 times the template's scale.
        Engine::Tweens::Kill(dot);
        dot->SetLocalScale(rest);
        Engine::Tweens::ScaleTo(dot, rest * 1.7f, 0.12f).SetLoops(2, Engine::LoopType::Yoyo);
    }
}

ZELBO_COMPONENT(ProjectileViewer, "Tovik.Projectile.ProjectileViewer");

}  // namespace Tovik::Projectile
