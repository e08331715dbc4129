// The level camera's game pieces: the lock extensions with their defaults and descriptions, and the
// camera animator that switches the rig's state machine with the level.
#include <gtest/gtest.h>

#include "engine/anim/AnimationStateMachine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/CameraBrain.h"
#include "engine/platform/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "game/LevelSignals.h"
#include "game/LockCameraX.h"
#include "game/LockCameraY.h"
#include "game/LockCameraZ.h"
#include "support/Fixtures.h"
#include "tests/game/combat/CombatHarness.h"

using Engine::Vec3;

// Each case pairs a component's type information with a field name, the value found in a newly
// built component, and the expected description. Renaming a field makes the lookup by name return
// null and fails the case.
TEST(LockCamera, DefaultsAndDescriptionsForTheDesigner) {
    struct Case {
        const Engine::TypeInfo& type;
        const char* field;
        float value;
        const char* description;
    } cases[] = {
        {Engine::TypeOf<Zelbo::LockCameraX>(), "m_XPosition", Zelbo::LockCameraX().m_XPosition,
         "Lock the camera's X position to this value"},
        {Engine::TypeOf<Zelbo::LockCameraY>(), "m_YPosition", Zelbo::LockCameraY().m_YPosition,
         "Lock the camera's Y position to this value"},
        {Engine::TypeOf<Zelbo::LockCameraZ>(), "m_ZPosition", Zelbo::LockCameraZ().m_ZPosition,
         "Lock the camera's Z position to this value"},
    };
    // In the order of the cases: x locks at 0, y and z at 10.
    const float defaults[] = {0, 10, 10};
    for (size_t i = 0; i < 3; ++i) {
        const Engine::FieldInfo* f = cases[i].type.FindField(cases[i].field);
        ASSERT_NE(f, nullptr) << cases[i].field;
        EXPECT_EQ(f->description, cases[i].description);
        EXPECT_EQ(cases[i].value, defaults[i]) << cases[i].field;
    }
}

TEST(LockCamera, ALockCameraYKeepsAFollowingCameraAtItsHeightUntilDisabled) {
    Fixture::Harness h;
    ASSERT_TRUE(h.runtime->Start("Probe"));
    h.Frames(1);
    Engine::Scene* scene = h.runtime->Scenes().GetActiveScene();
    Engine::SceneObject* camera = scene->CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>()->orthographic = true;
    camera->AddComponent<Engine::CameraBrain>();
    Engine::SceneObject* target = scene->CreateObject("Target");
    auto* v = scene->CreateObject("CM")->AddComponent<Engine::VirtualCamera>();
    v->follow = Engine::Ref<Engine::SceneObject>(target);
    // Without damping or a dead zone the camera reaches its goal in a single frame, so one frame
    // before each check is enough.
    v->damping = {0, 0};
    v->deadZone = {0, 0};
    // The lock goes on the virtual camera's object, not on the main camera whose position is
    // checked.
    auto* lock = v->Object()->AddComponent<Zelbo::LockCameraY>();
    // Targets below the locked height, nearer to it and far beneath it all have to leave the
    // camera at y 10.
    for (float y : {0.0f, 7.0f, -30.0f}) {
        target->SetPosition(Vec3(3, y, 0));
        h.Frames(1);
        EXPECT_NEAR(camera->Position().y, 10, 1e-4) << y;
        EXPECT_NEAR(camera->Position().x, 3, 1e-4) << "the other axes follow";
    }
    // The target still stands at y -30 from the last pass, so the camera goes from 10 to -30 once
    // the lock is off.
    lock->SetEnabled(false);
    h.Frames(1);
    EXPECT_NEAR(camera->Position().y, -30, 1e-4);
}

// Follows the rig's states from "Start" through "Normal" to "Win" or "Lose", with a new level for
// each ending.
TEST(CameraAnimator, TheRigPlaysNormalAtTheStartAndTheWinOrLoseMoveAtTheEnd) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "lose");
        CombatTest::Level level("1");
        Engine::AnimationStateMachine* rig = nullptr;
        // A level may hold several state machines, so the rig is picked by its object's name.
        for (auto* m : level.FindAll<Engine::AnimationStateMachine>())
            if (m->Object()->Name() == "Camera Rig") rig = m;
        ASSERT_NE(rig, nullptr);
        level.Frames(2);
        EXPECT_EQ(rig->CurrentState(), "Start") << "lowered under the start screen";
        level.Hub().Fire(Zelbo::LevelStartSignal{});
        // No frame runs between the signal and this check: the switch to "Normal" has to happen
        // while the signal is being fired. The ending below is given two frames.
        EXPECT_EQ(rig->CurrentState(), "Normal");
        if (win)
            level.Hub().Fire(Zelbo::LevelCompleteSignal{});
        else
            level.Hub().Fire(Zelbo::LevelFailSignal{});
        level.Frames(2);
        // Both flags are checked, so an ending that also set the opposite flag would fail.
        EXPECT_EQ(rig->GetBool("Win"), win);
        EXPECT_EQ(rig->GetBool("Lose"), !win);
        EXPECT_EQ(rig->CurrentState(), win ? "Win" : "Lose");
    }
}
