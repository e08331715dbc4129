#pragma once
// The jump preview: dots along the arc and a pointer at the hero.
#include "engine/math/Math.h"

namespace Tovik::Projectile {

class IProjectileViewer {
public:
    virtual ~IProjectileViewer() = default;
    virtual bool IsActive() = 0;
    virtual bool IsValid() = 0;
    virtual void InitProjectile() = 0;
    virtual void ShowProjectile() = 0;
    virtual void StartProjectile(Engine::Vec2 pullPosition) = 0;
    virtual void UpdateIndicators(Engine::Vec2 input, Engine::Vec3 thisPosition) = 0;
    virtual void HideProjectile() = 0;
    virtual void SetValid(bool state) = 0;
    virtual void SetState(bool active) = 0;
    /// Whether the pull is past the distance at which the arc stops following the finger.
    virtual void SetFullPower(bool full) = 0;
};

}  // namespace Tovik::Projectile
