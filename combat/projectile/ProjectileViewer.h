#pragma once
// Owns the preview dots and the pointer: shows, hides, tints and places them. The dots stop where the
// hero's body would first touch something on the arc, and the stickman it would strike is marked; a pull
// at full power turns the pointer to its own colour and pulses the dots once.
#include <memory>
#include <vector>

#include "combat/projectile/IProjectileViewer.h"
#include "engine/core/SceneComponent.h"

namespace Engine {
class CapsuleCollider;
class Material;
}  // namespace Engine
namespace Zelbo {
class StrikeMark;
struct PathHit;
}  // namespace Zelbo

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
    /// The pointer's tint while the pull is at full power (longer than the listener's maxDistance).
    Engine::ColorRGBA fullPowerColor{1, 0.35f, 0.1f, 1};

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
    void SetFullPower(bool full) override;
    const std::vector<Engine::SceneObject*>& Indicators() const { return _indicators; }
    bool TintActive() const { return _active; }
    bool FullPower() const { return _fullPower; }
    /// How many dots lead up to the first touch (all of them when the arc is free).
    size_t DotsToTouch() const { return _dotsToTouch; }

private:
    static int TINT_COLOR;
    Projectile* _projectile = nullptr;  // injected
    std::vector<Engine::SceneObject*> _indicators;
    bool _isActive = false;
    bool _isValid = true;
    bool _active = true;

    bool InClip(size_t i) const;
    void TintPointer();
    void PulseDots();
    static Engine::Vec3 TouchDotPosition(const Zelbo::PathHit& touch, float z);
    Engine::CapsuleCollider* _body = nullptr;  // the hero's, swept along the arc
    Zelbo::StrikeMark* _mark = nullptr;
    std::vector<std::shared_ptr<Engine::Material>> _pointerMats;  // the pointer's own copies of its material
    Engine::Vec3 _pointerScale{1, 1, 1};
    Engine::Vec3 _dotScale{1, 1, 1};
    size_t _dotsToTouch = 0;
    bool _touched = false;  // the last dot shown is at a touch
    bool _fullPower = false;
};

}  // namespace Tovik::Projectile
