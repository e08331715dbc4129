#include "combat/projectile/ProjectileViewer.h"

#include <glm/geometric.hpp>

#include "combat/projectile/Projectile.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderPropertyId.h"
#include "engine/scene/Instantiate.h"

namespace Tovik::Projectile {

using Engine::Vec2;
using Engine::Vec3;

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

ZELBO_COMPONENT(ProjectileViewer, "Tovik.Projectile.ProjectileViewer");

}  // namespace Tovik::Projectile
