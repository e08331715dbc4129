// The small scene tools: one instance per name, facing the camera, slow motion, bulk physics set-up.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "support/Fixtures.h"
#include "visuals/LookAtCam.h"
#include "visuals/OnlyOneInstanceOfThisTemplate.h"
#include "visuals/QuickPhysicsSetup.h"
#include "visuals/SlowmoToggler.h"

using namespace Engine;

namespace {
// Starts the runtime and steps one frame before it takes the active scene, so each test begins
// with a scene it can add objects to. The harness member owns the runtime and must stay alive
// while the scene pointer is used.
struct World1 {
    Fixture::Harness h;
    Scene* scene = nullptr;
    World1() {
        h.runtime->Start("Probe");
        h.Frames(1);
        scene = h.runtime->Scenes().GetActiveScene();
    }
};
}  // namespace

TEST(OnlyOneInstance, TheFirstOfANameSurvivesAndNoLaterOneEverDoesEvenOnceItIsGone) {
    World1 w;
    // Saved names outlive the test because the map is static, so the address keeps this name apart
    // from fixed names used in the same process.
    const std::string name = "Boss-" + std::to_string(reinterpret_cast<uintptr_t>(&w));
    auto make = [&](const char* object) {
        SceneObject* o = w.scene->CreateObject(object);
        // Awake reads _templateName, so the object stays inactive until the name is written;
        // otherwise the component could register under the empty name.
        o->SetActive(false);
        o->AddComponent<OnlyOneInstanceOfThisTemplate>()->_templateName = name;
        o->SetActive(true);  // created as a scene file's object is: fields first, then the creation phase
        return Ref<SceneObject>(o);
    };
    const Ref<SceneObject> first = make("Boss A");
    const Ref<SceneObject> second = make("Boss B");
    w.h.Frames(1);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);

    // Destroying the object leaves its key in the map with a dead reference. The count for the
    // name is therefore still 1, and the third object is refused just as the second was.
    first->Destroy();
    w.h.Frames(1);
    EXPECT_FALSE(OnlyOneInstanceOfThisTemplate::SavedTemplates().at(name)) << "the entry reads as empty";
    const Ref<SceneObject> third = make("Boss C");
    w.h.Frames(1);
    EXPECT_FALSE(third);
}

TEST(SceneTools, LookAtCamFacesTheMainCameraAndSlowmoSetsAQuarterSpeed) {
    World1 w;
    SceneObject* cam = w.scene->CreateObject("Cam");
    cam->SetTag("MainCamera");
    cam->SetPosition({3, 4, -10});
    cam->AddComponent<Camera>();
    SceneObject* sign = w.scene->CreateObject("Sign");
    sign->SetPosition({0, 1, 0});
    sign->AddComponent<LookAtCam>();
    w.h.Frames(1);
    // The offset is (3, 3, -10) with length about 10.86, which gives roughly (0.276, 0.276,
    // -0.921). Both vectors have unit length, so a dot product of 1 means they point the same way.
    const Vec3 want = glm::normalize(Vec3(3, 4, -10) - Vec3(0, 1, 0));
    EXPECT_NEAR(glm::dot(sign->Forward(), want), 1, 1e-4f);
    EXPECT_NEAR(sign->Right().y, 0, 1e-4f) << "world up kept up: no roll";

    auto* slow = w.scene->CreateObject("Slow")->AddComponent<SlowmoToggler>();
    slow->Slowmo(true);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.25f);
    // This also puts the global time scale back to normal for the tests that follow.
    slow->Slowmo(false);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}

TEST(SceneTools, QuickPhysicsSetupGivesEveryActiveColliderTheMaterialAndEveryBodyTheMass) {
    World1 w;
    SceneObject* root = w.scene->CreateObject("Crate");
    auto* tool = root->AddComponent<QuickPhysicsSetup>();
    tool->physicMaterial = std::make_shared<PhysicsMaterial>();
    tool->mass = 3;
    root->AddComponent<BoxCollider>();
    auto* body = root->AddComponent<Rigidbody>();
    SceneObject* lid = w.scene->CreateObject("Lid", root);
    auto* lidCollider = lid->AddComponent<BoxCollider>();
    SceneObject* off = w.scene->CreateObject("Off", root);
    auto* offCollider = off->AddComponent<BoxCollider>();
    // The child is switched off before SetProperties runs, so the search through the children
    // passes over its collider and the material stays null.
    off->SetActive(false);
    tool->SetProperties();
    EXPECT_EQ(root->GetComponent<BoxCollider>()->Material(), tool->physicMaterial);
    EXPECT_EQ(lidCollider->Material(), tool->physicMaterial);
    EXPECT_EQ(offCollider->Material(), nullptr);
    EXPECT_FLOAT_EQ(body->Mass(), 3);
}
