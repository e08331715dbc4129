// The aiming overlays never outlive their gesture (the jump dots and arrow, the line), and the jump
// arrow is drawn with its sprite.
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/PlayerDash.h"
#include "combat/UIGameVisual.h"
#include "combat/projectile/ProjectileViewer.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIPolyline.h"
#include "tests/game/combat/CombatHarness.h"

using CombatTest::Level;
using Engine::Vec2;
using Engine::Vec3;

namespace {

struct Overlay {
    Level& level;
    Engine::UIPolyline* Line() { return level.runtime->GetWorld().FindComponent<Engine::UIPolyline>(true); }
    bool LineShown() { return Line()->Object()->ActiveInHierarchy(); }
    bool ArrowShown() {
        return level.runtime->Scenes().GetActiveScene()->Find("Canvas/Anchor")->ActiveInHierarchy();
    }
    bool DotsShown() { return level.Find<Tovik::Projectile::ProjectileViewer>()->IsActive(); }
};

// A jump straight up from a pull at x 270, then (frame 40 on) a press in the air.
const char* kJumpThenAim = R"({"events": [
    {"at": 2, "pointer": "down", "x": 270, "y": 400}, {"at": 4, "pointer": "move", "x": 270, "y": 300},
    {"at": 6, "pointer": "up", "x": 270, "y": 300},
    {"at": 40, "pointer": "down", "x": 100, "y": 700}]})";

}  // namespace

TEST(AimingOverlay, ADashAimStartsItsLineAtThePressNotAtTheLastGesturesFinger) {
    Level level("1");
    Overlay o{level};
    level.Script(kJumpThenAim);
    level.Frames(41);
    ASSERT_TRUE(level.Find<Zelbo::PlayerDash>()->Dashing());
    ASSERT_TRUE(o.LineShown());
    const auto& points = o.Line()->points;
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points[0], points[1]) << "both ends at the press until the finger moves";
}

TEST(AimingOverlay, ALandingThatCancelsTheDashAimHidesItsLine) {
    Level level("1");
    Overlay o{level};
    level.Script(kJumpThenAim);
    level.Frames(41);
    ASSERT_TRUE(o.LineShown());
    // Brought down to the floor with the finger still held: the landing cancels the aim.
    auto* body = level.Find<Zelbo::PlayerDash>()->rigid.Get();
    body->Teleport(Vec3(-3, 0.02f, 0), body->Rotation());
    level.Frames(30);  // one physics step comes every 24 frames in the aim's slow motion
    ASSERT_FALSE(level.Find<Zelbo::PlayerDash>()->Dashing());
    EXPECT_FALSE(o.LineShown());
}

TEST(AimingOverlay, AReleaseAfterTheHeroLeftTheGroundDuringTheAimHidesTheDotsArrowAndLine) {
    Level level("1");
    Overlay o{level};
    level.Script(R"({"events": [
        {"at": 2, "pointer": "down", "x": 270, "y": 400}, {"at": 4, "pointer": "move", "x": 250, "y": 330},
        {"at": 30, "pointer": "up", "x": 250, "y": 330}]})");
    level.Frames(10);
    ASSERT_TRUE(o.DotsShown());
    ASSERT_TRUE(o.ArrowShown());
    // Lifted off the ground mid-aim (as a jump pad or a ledge's edge does).
    auto* body = level.Find<Zelbo::PlayerDash>()->rigid.Get();
    body->Teleport(Vec3(-3, 6, 0), body->Rotation());
    level.Frames(25);
    EXPECT_FALSE(o.DotsShown());
    EXPECT_FALSE(o.ArrowShown());
    EXPECT_FALSE(o.LineShown());
}

TEST(AimingOverlay, EveryDashLevelDrawsTheJumpArrowWithItsSprite) {
    for (const char* scene : {"1", "2", "3"}) {
        SCOPED_TRACE(scene);
        Level level(scene);
        const std::string sprite = level.Find<Zelbo::UIGameVisual>()->projectileAnchorSprite;
        ASSERT_FALSE(sprite.empty());
        EXPECT_TRUE(std::filesystem::exists(std::string(ZELBO_SOURCE_ASSETS) + "/" + sprite + ".png"))
            << sprite;
    }
}
