#pragma once
// Owns the preview dots and the pointer: shows, hides, tints and places them.
#include <memory>
#include <vector>

#include "combat/projectile/IProjectileViewer.h"
#include "engine/core/SceneComponent.h"

namespace Engine {
class Material;
}

namespace Tovik::Projectile {

class Projectile;

class ProjectileViewer : public Engine::SceneComponent, public IProjectileViewer {
public:
    Engine::Ref<Engine::SceneObject> indicatorTemplate;
    Engine::Ref<Engine::SceneObject> viewer;
    Engine::Vec2 indicatorsClip{0, 1};
    std::shared_ptr<Engine::Material> indicatorMat;
    Engine::ColorRGBA inactiveColor{0.5f, 0.5f, 0.5f, 1};
    Engine::ColorRGBA activeColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

    static void Describe(Engine::TypeBuilder<ProjectileViewer>& t);
    void Start() override;

    bool IsActive() override { return _isActive; }
    bool IsValid() override { return _isValid; }
    void InitProjectile() override;
    void ShowProjectile() override;
    void StartProjectile(Engine::Vec2 pullPosition) override;
    void UpdateIndicators(Engine::Vec2 input, Engine::Vec3 thisPosition) override;
    void HideProjectile() override;
    void SetValid(bool state) override { _isValid = state; }
    void SetState(bool active) override;
    const std::vector<Engine::SceneObject*>& Indicators() const { return _indicators; }
    bool TintActive() const { return _active; }

private:
    static int TINT_COLOR;
    Projectile* _projectile = nullptr;  // injected
    std::vector<Engine::SceneObject*> _indicators;
    bool _isActive = false;
    bool _isValid = true;
    bool _active = true;
};

}  // namespace Tovik::Projectile
