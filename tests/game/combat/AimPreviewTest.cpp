// The aiming previews show what the release will do: the jump's dots stop where the hero's body would
// first touch something (a ledge above, a stickman ahead) and the dash's arrow ends there, the stickman
// about to be struck is marked (an enemy and an ally differently), and a pull past the arc's range shows
// full power. Played in level 1 with its own stickmen put away and the obstacles of each case placed
// beside the hero, so that the cases do not depend on a level's layout.
#include <gtest/gtest.h>

#include "combat/Killable.h"
#include "combat/PlayerDash.h"
#include "combat/PlayerStateController.h"
#include "combat/StrikeMark.h"
#include "combat/projectile/ProjectileViewer.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "tests/game/combat/CombatHarness.h"

using CombatTest::Level;
using Engine::Vec3;

namespace {

struct Aim {
    Level level{"1"};
    Zelbo::PlayerDash* dash = level.Find<Zelbo::PlayerDash>();
    Engine::SceneObject* hero = dash->Object();
    Tovik::Projectile::ProjectileViewer* viewer = level.Find<Tovik::Projectile::ProjectileViewer>();
    Zelbo::StrikeMark* mark = level.Find<Zelbo::StrikeMark>();

    Aim() {
        for (Zelbo::Killable* k : level.FindAll<Zelbo::Killable>()) k->Object()->SetActive(false);
        level.Frames(5);
    }
    Engine::SceneObject* Place(const char* stickman, float dx) {
        const Vec3 at = hero->Position() + Vec3(dx, 0, 0);
        Engine::SceneObject* o =
            Engine::Instantiate(Engine::Resources::LoadTemplate(stickman), at, Engine::Quat(1, 0, 0, 0));
        Engine::Physics::SyncTransforms();
        return o;
    }
    Engine::SceneObject* Ledge(float dx, float bottom) {
        Engine::SceneObject* o = level.runtime->Scenes().GetActiveScene()->CreateObject("Test Ledge");
        o->SetLayer(Engine::Layers::NameToLayer("Ground"));
        o->SetPosition(hero->Position() + Vec3(dx, bottom + 0.25f, 0));
        o->AddComponent<Engine::BoxCollider>()->SetSize({3, 0.5f, 3});
        Engine::Physics::SyncTransforms();
        return o;
    }
    /// Presses at `from` and pulls by `pull` pixels (the press minus the finger), holding on for
    /// `hold` frames after the four that this call plays; the release comes then.
    void Pull(Engine::Vec2 from, Engine::Vec2 pull, int hold = 10) {
        const int f = Engine::Time::FrameCount() + 1;
        const Engine::Vec2 to = from - pull;
        const auto event = [](int at, const char* kind, Engine::Vec2 p) {
            return "{\"at\": " + std::to_string(at) + ", \"pointer\": \"" + kind +
                   "\", \"x\": " + std::to_string(p.x) + ", \"y\": " + std::to_string(p.y) + "}";
        };
        level.Script("{\"events\": [" + event(f, "down", from) + ", " + event(f + 2, "move", to) + ", " +
                     event(f + 4 + hold, "up", to) + "]}");
        level.Frames(4);
    }
    size_t DotsShown() const {
        size_t n = 0;
        for (const Engine::SceneObject* d : viewer->Indicators()) n += d->ActiveSelf();
        return n;
    }
    bool Shows(const Engine::Ref<Engine::SceneObject>& m) const { return m.Get() && m.Get()->ActiveSelf(); }
};

}  // namespace

TEST(AimPreview, TheJumpDotsStopAtTheFirstTouchAndMarkTheStickmanThere) {
    struct Case {
        const char* name;
        const char* stickman;  // placed 2.2 units ahead, or none
        bool ledge;            // a ledge 3.25 units above the hero's feet
        Engine::Vec2 pull;
    };
    const Case cases[] = {
        {"a free arc", nullptr, false, {40, 30}},
        {"an enemy ahead", "Templates/Enemy", false, {40, 30}},
        {"an ally ahead", "Templates/Ally", false, {40, 30}},
        {"a ledge above", nullptr, true, {20, 110}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Aim aim;
        ASSERT_EQ(aim.level.Find<Zelbo::PlayerStateController>()->State(), Zelbo::PlayerState::Grounded);
        Engine::SceneObject* stickman = c.stickman ? aim.Place(c.stickman, 2.2f) : nullptr;
        const float ledgeBottom = aim.hero->Position().y + 3.25f;
        if (c.ledge) aim.Ledge(1, ledgeBottom);
        const size_t all = aim.viewer->Indicators().size();
        aim.Pull({270, 400}, c.pull);
        ASSERT_TRUE(aim.viewer->IsActive());
        const bool blocked = stickman || c.ledge;
        EXPECT_EQ(aim.viewer->DotsToTouch() < all, blocked);
        EXPECT_EQ(aim.DotsShown(), aim.viewer->DotsToTouch()) << "no dot beyond the touch";
        EXPECT_EQ(aim.mark->Marked(), stickman);
        const bool ally = c.stickman && std::string(c.stickman) == "Templates/Ally";
        EXPECT_EQ(aim.Shows(aim.mark->enemyMark), stickman && !ally);
        EXPECT_EQ(aim.Shows(aim.mark->allyMark), stickman && ally);
        if (c.ledge) {
            // The last dot is where the hero's head meets the ledge.
            const Vec3 last = aim.viewer->Indicators()[aim.viewer->DotsToTouch() - 1]->Position();
            EXPECT_NEAR(last.y, ledgeBottom, 0.1f);
        }
        // The release ends the preview and its mark.
        aim.level.Frames(12);
        EXPECT_EQ(aim.mark->Marked(), nullptr);
        EXPECT_FALSE(aim.Shows(aim.mark->enemyMark) || aim.Shows(aim.mark->allyMark));
    }
}

TEST(AimPreview, TheDashArrowEndsAtTheStickmanOnItsLineAndMarksIt) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "an enemy on the line" : "a free line");
        Aim aim;
        Engine::SceneObject* enemy = blocked ? aim.Place("Templates/Enemy", 1.0f) : nullptr;
        // Lifted into the air, the hero falls; a press aims the dash in slow motion, the finger moving
        // down and right, at the enemy's middle.
        aim.dash->rigid.Get()->Teleport(aim.hero->Position() + Vec3(0, 2.2f, 0), aim.hero->Rotation());
        aim.level.Frames(3);
        aim.Pull({270, 600}, {-40, 70});
        ASSERT_TRUE(aim.dash->Dashing());
        Engine::SceneObject* arrow = aim.dash->arrowHead.Get();
        ASSERT_TRUE(arrow->ActiveSelf());
        const float reach = arrow->LocalScale().y * aim.dash->arrowLength;
        const float full = aim.dash->dashSpeed * aim.dash->dashDuration;
        if (blocked) {
            EXPECT_LT(reach, full - 0.3f) << "the arrow stops at the enemy";
        } else {
            EXPECT_NEAR(reach, full, 1e-3f) << "the arrow reaches as far as the dash goes";
        }
        EXPECT_EQ(aim.mark->Marked(), enemy);
        EXPECT_EQ(aim.Shows(aim.mark->enemyMark), blocked);
    }
}

TEST(AimPreview, APullPastTheArcsRangeShowsFullPowerUntilItComesBackOrEnds) {
    Aim aim;
    auto pointerTint = [&] {
        auto* r = aim.viewer->viewer.Get()->GetComponentInChildren<Engine::MeshRenderer>(true);
        return r->GetMaterial(0)->GetColor("_TintColor");
    };
    // A pull drawn out to 150 pixels, past the 130 at which the arc stops following the finger.
    const int f0 = Engine::Time::FrameCount() + 1;
    aim.level.Script("{\"events\": [{\"at\": " + std::to_string(f0) +
                     ", \"pointer\": \"down\", \"x\": 270, \"y\": 400}, {\"at\": " + std::to_string(f0 + 2) +
                     ", \"pointer\": \"move\", \"x\": 270, \"y\": 300}, {\"at\": " + std::to_string(f0 + 4) +
                     ", \"pointer\": \"move\", \"x\": 270, \"y\": 250}]}");
    aim.level.Frames(6);
    EXPECT_TRUE(aim.viewer->FullPower());
    EXPECT_TRUE(aim.viewer->TintActive()) << "the dots keep the strong-enough tint";
    EXPECT_EQ(pointerTint(), aim.viewer->fullPowerColor);
    // Back within range, then released.
    const int f = Engine::Time::FrameCount() + 1;
    aim.level.Script("{\"events\": [{\"at\": " + std::to_string(f) +
                     ", \"pointer\": \"move\", \"x\": 270, \"y\": 320}, {\"at\": " + std::to_string(f + 3) +
                     ", \"pointer\": \"up\", \"x\": 270, \"y\": 320}]}");
    aim.level.Frames(2);
    EXPECT_FALSE(aim.viewer->FullPower());
    EXPECT_EQ(pointerTint(), aim.viewer->activeColor);
    aim.level.Frames(4);
    EXPECT_FALSE(aim.viewer->IsActive());
    EXPECT_FALSE(aim.viewer->FullPower());
}
