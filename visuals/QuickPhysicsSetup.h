#pragma once
// An editor button that gives every collider of its object and its active children one surface material,
// and every rigid body there one mass.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "engine/physics/PhysicsMaterial.h"

class QuickPhysicsSetup : public Engine::SceneComponent {
public:
    std::shared_ptr<Engine::PhysicsMaterial> physicMaterial;
    float mass = 1;

    static void Describe(Engine::TypeBuilder<QuickPhysicsSetup>& t);
    void SetProperties();
};
