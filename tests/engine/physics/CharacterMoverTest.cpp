/*
 * Tests how CharacterMover senses ground and carries out the velocity it is given. The first test
 * calls the mover directly at set heights. The second lets a small controller drive it each
 * physics step: check for ground, raise the landing event if contact is new, then set the velocity
 * for that step. The controller supplies its own downward speed while airborne.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterControllerBase.h"
#include "engine/physics/CharacterMover.h"

using namespace Engine;
using PhysicsTest::PhysicsScene;

namespace {
/// A controller that asks for ground and walks with a fixed velocity each physics step.
class Walker : public CharacterControllerBase {
public:
    Vec3 velocity{0, 0, 0};
    bool extend = false;
    int lands = 0;
    void Start() override { mover_ = Object()->GetComponent<CharacterMover>(); }
    // The old grounded state must be read before CheckForGround replaces it, or a landing could
    // not be told from standing. The sensor range is set after the check, so a change to it counts
    // from the next step's check.
    void FixedUpdate() override {
        const bool was = mover_->IsGrounded();
        mover_->CheckForGround();
        if (!was && mover_->IsGrounded()) OnLand.Raise(velocity);
        mover_->SetExtendSensorRange(extend);
        // Airborne, it sinks at 5 units per second, 0.1 per step. The landing event carries
        // velocity without this part.
        mover_->SetVelocity(velocity + (mover_->IsGrounded() ? Vec3(0) : Vec3(0, -5, 0)));
    }
    Vec3 GetVelocity() const override { return velocity; }
    Vec3 GetMovementVelocity() const override { return velocity; }
    // False until Start has found the mover.
    bool IsGrounded() const override { return mover_ && mover_->IsGrounded(); }

private:
    CharacterMover* mover_ = nullptr;
};

// With height 1.8 and centre 0.9 the capsule's bottom sits at the object's origin, so the object's
// y is its height above a floor at 0.
CharacterMover* Character(Scene* scene, const Vec3& at) {
    SceneObject* o = scene->CreateObject("Runner");
    o->SetPosition(at);
    auto* capsule = o->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.8f);
    capsule->SetCenter({0, 0.9f, 0});
    o->AddComponent<Rigidbody>();
    return o->AddComponent<CharacterMover>();
}
}  // namespace

TEST_F(PhysicsScene, MoverFindsGroundWithinItsSensorRangeAndTheExtendedRange) {
    Floor(0);
    struct Case {
        float height;  // of the capsule's bottom above the floor
        bool extended;
        bool grounded;
    };
    // The pairs bracket both ranges: the normal one ends between 0.08 and 0.3, the extended one
    // between 0.3 and 0.6.
    const Case cases[] = {{0.0f, false, true},
                          {0.08f, false, true},
                          {0.3f, false, false},
                          {0.3f, true, true},
                          {0.6f, true, false}};
    for (const Case& c : cases) {
        CharacterMover* mover = Character(scene, {0, c.height, 0});
        mover->SetExtendSensorRange(c.extended);
        mover->CheckForGround();
        EXPECT_EQ(mover->IsGrounded(), c.grounded) << c.height << " extended " << c.extended;
        if (c.grounded) {
            EXPECT_NEAR(mover->GroundDistance(), c.height, 0.01f);
        }
        // Every case stands at the same x and z, so the finished character is taken out before the
        // next one is placed there.
        mover->Object()->SetActive(false);
    }
}

TEST_F(PhysicsScene, MoverTakesOneVelocityPerStepAndKeepsToTheGround) {
    Floor(0);
    CharacterMover* mover = Character(scene, {0, 1, 0});
    auto* walker = mover->Object()->AddComponent<Walker>();
    // Starts at a value the landing cannot deliver, so an event that never fires fails the check
    // for zero.
    Vec3 landedWith{-1, -1, -1};
    walker->OnLand.Add(this, [&](const Vec3& v) { landedWith = v; });
    // Sinking 1 unit takes about 10 steps; the rest show that it stays down.
    Steps(40);
    EXPECT_TRUE(walker->IsGrounded());
    EXPECT_EQ(landedWith, Vec3(0, 0, 0));
    EXPECT_NEAR(mover->Object()->Position().y, 0, 0.02f);
    EXPECT_FALSE(mover->Object()->GetComponent<Rigidbody>()->UseGravity());
    walker->velocity = {0, 0, 5};
    const float z = mover->Object()->Position().z;
    Steps(10);
    // Ten steps of 0.02 seconds at 5 units per second make 1 unit.
    EXPECT_NEAR(mover->Object()->Position().z - z, 1.0f, 0.02f);
    EXPECT_NEAR(mover->Object()->Position().y, 0, 0.02f);
    walker->OnLand.Remove(this);
    EXPECT_EQ(walker->OnLand.Count(), 0u);
}
