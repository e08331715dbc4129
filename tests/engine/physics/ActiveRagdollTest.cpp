/*
 * Checks the stickman template's ragdoll, from the way its bones are wired up to how it behaves
 * when struck or killed. The tests instantiate the template through one helper that also runs a
 * first frame, then drive physics in steps of 0.02 seconds. While posed, the bones follow the
 * character and their joints stay out of the solver. SetDead hands the bones to the simulation, so
 * the tests take their reference poses or velocities before calling it and compare afterwards.
 */
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <fstream>

#include "PhysicsFixture.h"
#include "engine/physics/ActiveRagdoll.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Instantiate.h"

using namespace Engine;
using PhysicsTest::PhysicsScene;

namespace {
// Paths from the stickman's root, as Find takes them. Hips comes first and is the one bone without
// a joint, so 11 bones mean 10 joints.
const char* const kBones[] = {"Hips",
                              "Hips/Spine",
                              "Hips/Spine/Head",
                              "Hips/Spine/UpperArm.L",
                              "Hips/Spine/UpperArm.L/LowerArm.L",
                              "Hips/Spine/UpperArm.R",
                              "Hips/Spine/UpperArm.R/LowerArm.R",
                              "Hips/UpperLeg.L",
                              "Hips/UpperLeg.L/LowerLeg.L",
                              "Hips/UpperLeg.R",
                              "Hips/UpperLeg.R/LowerLeg.R"};

class StickmanScene : public PhysicsScene {
protected:
    // EXPECT_TRUE does not stop the test, so if the file cannot be opened, the parse that follows
    // throws and ends it.
    SceneObject* Stickman(const Vec3& at) {
        std::ifstream in(std::string(ZELBO_SOURCE_ASSETS) + "/Templates/Stickman.json");
        EXPECT_TRUE(in.good());
        auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(in));
        SceneObject* s = Instantiate(TemplateRef{"Templates/Stickman", doc}, at, Quat(1, 0, 0, 0));
        h.Frames(1);  // first-frame phases
        return s;
    }
    // Results keep the order of kBones, so index i names the same bone in every snapshot. Find is
    // dereferenced unchecked: each path must exist.
    std::vector<Vec3> BonePositions(SceneObject* s) {
        std::vector<Vec3> out;
        for (const char* b : kBones) out.push_back(s->Find(b)->Position());
        return out;
    }
};
}  // namespace

TEST_F(StickmanScene, TemplateHasABodyAndColliderPerBoneJoinedByJoints) {
    SceneObject* s = Stickman({0, 0, 0});
    auto* ragdoll = s->GetComponent<ActiveRagdoll>();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(ragdoll->Bodies().size(), std::size(kBones));
    for (const char* b : kBones) {
        SceneObject* bone = s->Find(b);
        ASSERT_NE(bone, nullptr) << b;
        EXPECT_NE(bone->GetComponent<Rigidbody>(), nullptr) << b;
        EXPECT_NE(bone->GetComponent<Collider>(), nullptr) << b;
        if (std::string(b) != "Hips") {
            auto* joint = bone->GetComponent<Joint>();
            ASSERT_NE(joint, nullptr) << b;
            // Each joint must lead to the direct parent's body, for example LowerArm.L to
            // UpperArm.L, not to the hips or the character's root.
            EXPECT_EQ(joint->connectedBody.Get(), bone->Parent()->GetComponent<Rigidbody>()) << b;
            EXPECT_TRUE(joint->Attached()) << b;
        }
    }
    EXPECT_NE(s->Find("Body"), nullptr);
}

TEST_F(StickmanScene, PosedItsJointsStayOutOfTheSolverUntilItSimulates) {
    btDiscreteDynamicsWorld& bullet = PhysicsWorld::Current()->Bullet();
    // Taken before the stickman exists, so later differences count its joints alone.
    const int before = bullet.getNumConstraints();
    SceneObject* s = Stickman({0, 0, 0});
    auto* ragdoll = s->GetComponent<ActiveRagdoll>();
    const std::vector<Joint*> joints = s->GetComponentsInChildren<Joint>();
    ASSERT_EQ(joints.size(), std::size(kBones) - 1);
    auto simulated = [&] {
        int n = 0;
        for (Joint* j : joints) n += j->Simulated();
        return n;
    };
    EXPECT_EQ(simulated(), 0);
    EXPECT_EQ(bullet.getNumConstraints(), before);
    // No step runs between the switch and the checks: all 10 joints must enter the solver within
    // the call itself, and leave it just as promptly below.
    ragdoll->SetDead();
    EXPECT_EQ(simulated(), static_cast<int>(joints.size()));
    EXPECT_EQ(bullet.getNumConstraints(), before + static_cast<int>(joints.size()));
    ragdoll->SetMode(RagdollMode::Animated);
    EXPECT_EQ(simulated(), 0);
    EXPECT_EQ(bullet.getNumConstraints(), before);
    // The joints are already out of the solver here, so destroying them must leave the count
    // unchanged rather than lower it again.
    s->Destroy();
    h.Frames(1);
    EXPECT_EQ(bullet.getNumConstraints(), before);
}

TEST_F(StickmanScene, AliveItKeepsItsPoseWhenStruckAndDeadTheSameBlowThrowsEveryPart) {
    Floor(0);
    SceneObject* s = Stickman({0, 0, 0});
    auto* ragdoll = s->GetComponent<ActiveRagdoll>();
    Steps(25);
    const std::vector<Vec3> before = BonePositions(s);
    // Half a second at 0.02 per step follows this blow, yet no bone may end up more than 0.001
    // units from where it was.
    for (Rigidbody* b : ragdoll->Bodies()) b->AddImpulse({3, 0, 0});
    Steps(25);
    const std::vector<Vec3> after = BonePositions(s);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_LT(glm::distance(before[i], after[i]), 1e-3f) << kBones[i];

    // As the avatar code does: dead first, then the impulse on every body under the controller.
    ragdoll->SetDead();
    EXPECT_TRUE(ragdoll->IsDead());
    EXPECT_FALSE(ragdoll->FollowsAnimation());
    for (Rigidbody* b : s->GetComponentsInChildren<Rigidbody>()) b->AddImpulse({3, 0, 0});
    Steps(10);
    const std::vector<Vec3> thrown = BonePositions(s);
    // Measured from the pose just before death. Ten steps are 0.2 seconds, so each part must
    // average more than 0.5 units per second along x.
    for (size_t i = 0; i < thrown.size(); ++i) EXPECT_GT(thrown[i].x - after[i].x, 0.1f) << kBones[i];
    // The joints hold the body together.
    EXPECT_NEAR(glm::distance(s->Find("Hips")->Position(), s->Find("Hips/Spine")->Position()), 0.12f, 0.05f);
    // Thigh to shin may stretch or shrink only between 0.40 and 0.50 units.
    EXPECT_NEAR(glm::distance(s->Find("Hips/UpperLeg.L")->Position(),
                              s->Find("Hips/UpperLeg.L/LowerLeg.L")->Position()),
                0.45f, 0.05f);
    // The character's own body stays where it died.
    EXPECT_LT(glm::length(s->Position()), 0.05f);
}

TEST_F(StickmanScene, AFallingStickmanKeepsItsMomentumWhenItDies) {
    // There is no floor in this test, so nothing but the switch to dead can change the fall.
    SceneObject* s = Stickman({0, 20, 0});
    auto* ragdoll = s->GetComponent<ActiveRagdoll>();
    Steps(20);
    const float falling = s->GetComponent<Rigidbody>()->Velocity().y;
    // Twenty steps of free fall give about 0.4 * 9.8 = 3.9 units per second. Without this check, a
    // character that never fell would pass the comparisons below.
    ASSERT_LT(falling, -3.0f);
    Steps(1);  // the bones have followed the body for a step
    ragdoll->SetDead();
    // The speed was read one step earlier, and gravity adds about 0.2 in that step, which the
    // tolerance of 0.5 absorbs.
    for (Rigidbody* b : ragdoll->Bodies()) EXPECT_NEAR(b->Velocity().y, falling, 0.5f) << b->Object()->Name();
    const float hipsBefore = s->Find("Hips")->Position().y;
    Steps(5);
    // Five steps last 0.1 seconds. At -3.9 units per second the hips must drop at least 0.1 * 3.9
    // * 0.9 = 0.35 units, so a fall that restarts from rest fails.
    EXPECT_LT(s->Find("Hips")->Position().y, hipsBefore + 5 * 0.02f * falling * 0.9f);
}
