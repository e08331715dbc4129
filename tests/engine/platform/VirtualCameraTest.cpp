// Virtual cameras on a bare scene: following with a dead zone and damping, a group that fits the lens
// and keeps its focus in view, the stages and their extensions, the live camera by priority with a
// blend, and bounds that hold the view.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/platform/CameraBrain.h"
#include "engine/platform/CameraConfiner.h"
#include "engine/platform/CameraTargetGroup.h"
#include "engine/platform/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "support/Fixtures.h"

using Engine::Vec3;

namespace {

/// Records every stage it is called after, and moves the camera up by one at the body stage.
class StageProbe : public Engine::VirtualCameraExtension {
public:
    std::vector<Engine::CameraStage> stages;
    void PostPipelineStageCallback(Engine::VirtualCamera&, Engine::CameraStage stage, Engine::CameraState& state,
                                   float) override {
        stages.push_back(stage);
        if (stage == Engine::CameraStage::Body) state.rawPosition.y += 1;
    }
};

struct Rig : Fixture::Harness {
    Engine::Scene* scene = nullptr;
    Engine::SceneObject* camera = nullptr;
    Engine::SceneObject* target = nullptr;
    Rig() {
        EXPECT_TRUE(runtime->Start("Probe"));
        Frames(1);
        scene = runtime->Scenes().GetActiveScene();
        camera = scene->CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        auto* c = camera->AddComponent<Engine::Camera>();
        c->orthographic = true;
        camera->AddComponent<Engine::CameraBrain>()->defaultBlend = 1.0f;
        target = scene->CreateObject("Target");
    }
    /// A following camera without damping or dead zone (the tests set what they look at).
    Engine::VirtualCamera* Virtual(const char* name, int priority) {
        auto* v = scene->CreateObject(name)->AddComponent<Engine::VirtualCamera>();
        v->priority = priority;
        v->follow = Engine::Ref<Engine::SceneObject>(target);
        v->damping = {0, 0};
        v->deadZone = {0, 0};
        v->orthographicSize = 8;
        return v;
    }
    Vec3 CameraAt() const { return camera->Position(); }
};

}  // namespace

TEST(VirtualCamera, TheTargetMovesFreelyInTheDeadZoneAndBeyondItTheCameraFollowsDamped) {
    Rig rig;
    auto* v = rig.Virtual("CM", 10);
    v->deadZone = {0.5f, 0.5f};  // half the view: 2.25 units either side at size 8 on 540 x 960
    v->damping = {0.5f, 0.5f};
    rig.Frames(2);
    EXPECT_NEAR(rig.CameraAt().x, 0, 1e-4);
    EXPECT_NEAR(rig.CameraAt().z, -10, 1e-4) << "at the follow offset";
    rig.target->SetPosition(Vec3(2, 0, 0));
    rig.Frames(30);
    EXPECT_NEAR(rig.CameraAt().x, 0, 1e-4) << "inside the dead zone";
    rig.target->SetPosition(Vec3(6, 0, 0));
    rig.Frames(1);
    const float first = rig.CameraAt().x;
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 6 - 2.25f - 0.5f) << "damped: a frame closes only part of the gap";
    rig.Frames(60);
    EXPECT_NEAR(rig.CameraAt().x, 6 - 2.25f, 0.05f) << "until the target is back at the dead zone's edge";
}

TEST(VirtualCamera, AGroupCentresItsBoxFitsTheLensAndNeverLosesItsFocus) {
    Rig rig;
    auto* group = rig.target->AddComponent<Engine::CameraTargetGroup>();
    Engine::SceneObject* hero = rig.scene->CreateObject("Hero");
    Engine::SceneObject* enemy = rig.scene->CreateObject("Enemy");
    group->members = {Engine::Ref<Engine::SceneObject>(hero), Engine::Ref<Engine::SceneObject>(enemy)};
    group->keepInView = Engine::Ref<Engine::SceneObject>(hero);
    group->padding = 1;
    auto* v = rig.Virtual("CM", 10);
    v->minOrthographicSize = 4;
    v->maxOrthographicSize = 10;
    v->lensDamping = 0;
    struct Case {
        float heroX, enemyX;
        float size;    // the lens
        float centre;  // the camera's x
    } cases[] = {
        {-1, 1, 4, 0},                  // small box: the smallest lens
        {-4, 4, 5 / 0.5625f, 0},        // as wide as the view at 540 x 960: (4 + 1) / aspect
        {-20, 20, 10, -20 + 0.9f * 10 * 0.5625f},  // too wide: the largest lens, the hero at the margin
    };
    auto* camera = rig.camera->GetComponent<Engine::Camera>();
    for (const Case& c : cases) {
        hero->SetPosition(Vec3(c.heroX, 0, 0));
        enemy->SetPosition(Vec3(c.enemyX, 0, 0));
        rig.Frames(2);
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-3) << c.heroX;
        EXPECT_NEAR(rig.CameraAt().x, c.centre, 1e-3) << c.heroX;
    }
    enemy->SetActive(false);
    rig.Frames(2);
    EXPECT_NEAR(rig.CameraAt().x, -20, 1e-3) << "inactive members are not framed";
}

TEST(VirtualCamera, ATopInsetFramesTheGroupInTheUncoveredPartOfTheView) {
    // A box 6 high (padding 1: 4 half) with the top 0.2 of the view covered: the lens opens to 4 / 0.8
    // and the view's centre rises above the box's by the covered share, so the box's top (y 3, plus
    // its padding) meets the cover's lower edge.
    Rig rig;
    auto* group = rig.target->AddComponent<Engine::CameraTargetGroup>();
    Engine::SceneObject* low = rig.scene->CreateObject("Low");
    Engine::SceneObject* high = rig.scene->CreateObject("High");
    low->SetPosition(Vec3(0, -3, 0));
    high->SetPosition(Vec3(0, 3, 0));
    group->members = {Engine::Ref<Engine::SceneObject>(low), Engine::Ref<Engine::SceneObject>(high)};
    group->padding = 1;
    auto* v = rig.Virtual("CM", 10);
    v->minOrthographicSize = 2;
    v->lensDamping = 0;
    v->topInset = 0.2f;
    rig.Frames(2);
    const float size = rig.camera->GetComponent<Engine::Camera>()->orthographicSize;
    EXPECT_NEAR(size, 5, 1e-3);
    EXPECT_NEAR(rig.CameraAt().y, 1, 1e-3);
    EXPECT_NEAR(rig.CameraAt().y + size - 0.2f * 2 * size, 3 + 1, 1e-3);
}

TEST(VirtualCamera, ExtensionsRunAfterEveryStageInOrderAndWhatTheyChangeStays) {
    Rig rig;
    auto* v = rig.Virtual("CM", 10);
    auto* probe = v->Object()->AddComponent<StageProbe>();
    rig.Frames(1);
    using S = Engine::CameraStage;
    ASSERT_EQ(probe->stages, (std::vector<S>{S::Body, S::Aim, S::Noise, S::Finalize}));
    EXPECT_NEAR(rig.CameraAt().y, 1, 1e-4);
    probe->SetEnabled(false);
    probe->stages.clear();
    rig.Frames(1);
    EXPECT_TRUE(probe->stages.empty());
    EXPECT_NEAR(rig.CameraAt().y, 0, 1e-4);
}

TEST(VirtualCamera, ExtensionsAddedOrDestroyedLaterAreFollowed) {
    // The extensions are kept between updates: one added later joins at the next update, a destroyed
    // one stops at once, and so do those whose ancestor's destruction is queued.
    Rig rig;
    Engine::SceneObject* holder = rig.scene->CreateObject("Holder");
    Engine::VirtualCamera* v = rig.Virtual("CM", 10);
    v->Object()->SetParent(holder);
    auto* first = v->Object()->AddComponent<StageProbe>();
    rig.Frames(1);
    auto* second = v->Object()->AddComponent<StageProbe>();
    rig.Frames(1);
    EXPECT_EQ(first->stages.size(), 8u);
    EXPECT_EQ(second->stages.size(), 4u);
    EXPECT_NEAR(rig.CameraAt().y, 2, 1e-4);
    first->Destroy();
    second->stages.clear();
    v->UpdateCameraState(1, 0);
    EXPECT_EQ(first->stages.size(), 8u);
    EXPECT_EQ(second->stages.size(), 4u);
    holder->Destroy();
    v->UpdateCameraState(1, 0);
    EXPECT_EQ(second->stages.size(), 4u);
}

TEST(VirtualCamera, TheLiveCameraIsTheHighestPriorityAndAChangeBlendsOverTheBlendTime) {
    Rig rig;
    auto* a = rig.Virtual("CM A", 10);
    auto* b = rig.Virtual("CM B", 5);
    b->followOffset = Vec3(4, 0, -10);
    rig.Frames(2);
    EXPECT_NEAR(rig.CameraAt().x, 0, 1e-4);
    b->priority = 20;
    rig.Frames(30);  // half of the one-second blend, eased in and out: half way
    const auto* brain = rig.camera->GetComponent<Engine::CameraBrain>();
    EXPECT_EQ(brain->LiveCamera(), b);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_NEAR(rig.CameraAt().x, 2, 0.1f);
    rig.Frames(31);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(rig.CameraAt().x, 4, 1e-4);
    b->SetEnabled(false);
    rig.Frames(1);
    EXPECT_EQ(brain->LiveCamera(), a);
}

TEST(VirtualCamera, AConfinerHoldsTheViewInsideItsBounds) {
    Rig rig;
    auto* v = rig.Virtual("CM", 10);
    v->followOffset = Vec3(0, 0, -10);
    auto* box = v->Object()->AddComponent<Engine::CameraConfiner>();
    box->min = {-10, -2};
    box->max = {10, 30};
    struct Case {
        Vec3 target;
        float x, y;
    } cases[] = {
        {{0, 5, 0}, 0, 6},            // the bottom edge: y at least -2 + 8
        {{9, 12, 0}, 10 - 4.5f, 12},  // the right edge: x at most 10 - 8 * 0.5625
        {{-30, 40, 0}, -10 + 4.5f, 30 - 8},
    };
    for (const Case& c : cases) {
        rig.target->SetPosition(c.target);
        rig.Frames(1);
        EXPECT_NEAR(rig.CameraAt().x, c.x, 1e-3);
        EXPECT_NEAR(rig.CameraAt().y, c.y, 1e-3);
    }
}
