#pragma once
// A running empty scene with the physics world, stepped one fixed step (0.02 s) per frame, and helpers
// that build bodies and volumes in code.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/Fixtures.h"

namespace PhysicsTest {

class PhysicsScene : public ::testing::Test {
protected:
    Fixture::Harness h;
    Engine::Scene* scene = nullptr;

    void SetUp() override {
        Engine::Physics::ResetLayerCollisions();
        Engine::Physics::SetGravity({0, -9.81f, 0});
        ASSERT_TRUE(h.runtime->Start("Splash"));
        h.Frames(1);
        scene = h.runtime->Scenes().GetActiveScene();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(Engine::PhysicsWorld::Current(), nullptr);
    }
    void TearDown() override { Engine::Time::SetTimeScale(1); }

    /// Frames of 0.02 s real time: one fixed step each at time scale 1.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) h.runtime->Frame(0.02, nullptr);
    }
    Engine::SceneObject* Object(const char* name, const Engine::Vec3& position, int layer = 0) {
        Engine::SceneObject* o = scene->CreateObject(name);
        o->SetPosition(position);
        o->SetLayer(layer);
        return o;
    }
    /// A flat static floor whose top face lies at height `top`.
    Engine::SceneObject* Floor(float top = 0, int layer = 0) {
        Engine::SceneObject* o = Object("Floor", {0, top - 0.5f, 0}, layer);
        o->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
        return o;
    }
    Engine::Rigidbody* Ball(const char* name, const Engine::Vec3& position, float radius = 0.5f) {
        Engine::SceneObject* o = Object(name, position);
        o->AddComponent<Engine::SphereCollider>()->SetRadius(radius);
        return o->AddComponent<Engine::Rigidbody>();
    }
};

}  // namespace PhysicsTest
