#pragma once
// A gravity of its own for one body: the global gravity is off for it, and a constant force of
// g / mass (taken once, when created) pushes it along the world up axis every physics step.
#include "engine/core/SceneComponent.h"

namespace Engine {
class Rigidbody;
}

namespace Zelbo {

class CustomGravity : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::Rigidbody> thisRigid;
    float g = -9.8f;

    static void Describe(Engine::TypeBuilder<CustomGravity>& t);
    void Awake() override;
    void FixedUpdate() override;
    Engine::Vec3 Force() const { return _force; }

private:
    Engine::Vec3 _force{0, 0, 0};
};

}  // namespace Zelbo
