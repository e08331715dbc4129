// The hero's ground probe on level 3's ledges: only what lies at or below the feet is ground.
#include <gtest/gtest.h>

#include "combat/PlayerDash.h"
#include "combat/PlayerStateController.h"
#include "combat/projectile/Projectile.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/combat/CombatHarness.h"

using CombatTest::Level;
using Engine::Vec3;

TEST(PlayerStateController, OnlyWhatLiesAtOrBelowTheFeetIsGround) {
    // Level 3: floor top at y 0; the left ledge spans x -1.9 to -0.4 and y 6.5 to 7 with an enemy standing
    // at x -1.15; the right ledge's top is at y 6.5 from x 0.8 to 2.3, its enemy at x 1.3.
    struct Case {
        const char* where;
        Vec3 feet;
        Zelbo::PlayerState state;
    } cases[] = {
        {"in the air under the left ledge", {-1.6f, 4.6f, 0}, Zelbo::PlayerState::InAir},
        {"in the air beside the left ledge's enemy, level with its head",
         {-0.35f, 8.2f, 0},
         Zelbo::PlayerState::InAir},
        {"on the right ledge", {2.1f, 6.5f, 0}, Zelbo::PlayerState::Grounded},
        {"on the floor", {3, 0, 0}, Zelbo::PlayerState::Grounded},
        {"in the air above the floor", {3, 2, 0}, Zelbo::PlayerState::InAir},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Level level("3");
        auto* state = level.Find<Zelbo::PlayerStateController>();
        auto* body = level.Find<Zelbo::PlayerDash>()->rigid.Get();
        // From high in the air, so that standing has to be found anew.
        body->Teleport(Vec3(3, 12, 0), body->Rotation());
        level.Frames(3);
        ASSERT_EQ(state->State(), Zelbo::PlayerState::InAir);
        body->SetKinematic(true);
        body->Teleport(c.feet, body->Rotation());
        level.Frames(3);
        EXPECT_EQ(state->State(), c.state);
        EXPECT_EQ(level.Find<Tovik::Projectile::Projectile>()->CanShoot(),
                  c.state == Zelbo::PlayerState::Grounded)
            << "a press on the ground aims the jump, in the air the dash";
    }
}
