// The combat pieces on the authored levels: kills and their count, allies, jump pads, the launcher's
// arithmetic, the overlay's arrow and the level-content layouts.
#include <gtest/gtest.h>

#include "combat/Ally.h"
#include "combat/Enemy.h"
#include "combat/JumpPad.h"
#include "combat/Killable.h"
#include "combat/UIGameVisual.h"
#include "combat/avatars/AvatarsController.h"
#include "combat/projectile/Projectile.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/CustomGravity.h"
#include "game/GemGenerator.h"
#include "game/LevelSignals.h"
#include "game/StorageManager.h"
#include "tests/game/combat/CombatHarness.h"

using CombatTest::Level;
using Engine::Vec2;
using Engine::Vec3;

// The win is fired by hand while two of the three enemies still stand, so the level-over rule is
// tested apart from the kill count that would normally bring the win about.
TEST(Killables, ADeadEnemyOrAnyoneAfterTheWinIsNotKilledAgain) {
    Level level("2");
    auto enemies = level.FindAll<Zelbo::Enemy>();
    ASSERT_EQ(enemies.size(), 3u);
    auto* first = enemies[0]->Object()->GetComponent<Zelbo::Killable>();
    first->AddDeathForce(Vec3(1, 0, 0), 10);
    first->AddDeathForce(Vec3(1, 0, 0), 10);
    EXPECT_EQ(level.Count("GameSignals.KillSignal"), 1);
    EXPECT_TRUE(first->IsDead());
    level.Hub().Fire(Zelbo::LevelCompleteSignal{});
    enemies[1]->Object()->GetComponent<Zelbo::Killable>()->AddDeathForce(Vec3(1, 0, 0), 10);
    // Still the one kill from before the win: the second enemy was alive when struck, so only the
    // finished level can have held its kill back.
    EXPECT_EQ(level.Count("GameSignals.KillSignal"), 1);
    // The ally after the win: no fail either.
    level.Find<Project::Scripts::Zelbo::Ally>()->Object()->GetComponent<Zelbo::Killable>()->AddDeathForce(
        Vec3(0, 1, 0), 10);
    EXPECT_EQ(level.Count("LevelFailSignal"), 0);
}

// No frame is run between the strike and the check, so the whole chain up to the win has to fire
// inside AddDeathForce. Moving a part of it to a later frame would leave the list short.
TEST(Killables, TheLastKillReportsTheCountAndThenTheWinInOneCall) {
    Level level("1");
    // Drops what was journaled during loading and the first frame, so the exact comparison below
    // sees nothing but this kill's signals.
    level.fired.clear();
    // Level 1 holds a single enemy, so this first kill is also the last one.
    level.Find<Zelbo::Killable>()->AddDeathForce(Vec3(1, 0, 0), 50);
    std::vector<std::string> order;
    for (const auto& s : level.fired)
        if (s == "GameSignals.KillSignal" || s == "EntityUpdateSignal" || s == "LevelCompleteSignal")
            order.push_back(s);
    EXPECT_EQ(order, (std::vector<std::string>{"GameSignals.KillSignal", "EntityUpdateSignal",
                                               "EntityUpdateSignal", "LevelCompleteSignal"}));
}

// A strike on the ally goes through the same AddDeathForce as one on an enemy, but ends in a fail.
// It must leave the kill count alone, since kills are what the win and the score are built on.
TEST(Killables, StrikingTheAllyFailsWithoutAKill) {
    Level level("2");
    auto* ally = level.Find<Project::Scripts::Zelbo::Ally>()->Object()->GetComponent<Zelbo::Killable>();
    ally->AddDeathForce(Vec3(0, 1, 0), 10);
    EXPECT_EQ(level.Count("LevelFailSignal"), 1);
    EXPECT_EQ(level.Count("GameSignals.KillSignal"), 0);
    EXPECT_FALSE(ally->IsDead()) << "an ally is struck, not marked dead";
}

TEST(Allies, TheHelpSignPopsUpFromNothingToItsAuthoredSizeInOneSecond) {
    Level level("2");
    Engine::SceneObject* sign = level.Find<Project::Scripts::Zelbo::Ally>()->helpVisual.Get();
    ASSERT_NE(sign, nullptr);
    const Vec3 authored(0.9f, 0.9f, 0.9f);
    // The harness has already run one frame, so the sign is allowed to be slightly above zero
    // here.
    EXPECT_LT(sign->LocalScale().x, 0.1f);
    // One second is 60 frames; the two extra ones let the growth finish before the size is
    // compared.
    level.Frames(62);
    EXPECT_NEAR(sign->LocalScale().x, authored.x, 1e-3);
    level.Hub().Fire(Zelbo::LevelCompleteSignal{});
    EXPECT_FALSE(sign->ActiveSelf());
}

TEST(JumpPads, ASquashToAFifthRecoversToFullHeightAfterTwiceTheBounceTime) {
    Level level("3");
    auto* pad = level.Find<Zelbo::JumpPad>();
    pad->Bounce(0.2f);
    // Twelve frames are 0.2 s at 60 frames a second, the way down. The return takes another
    // twelve, and the 13 run below leave one frame to spare: 25 in all against 24 needed.
    level.Frames(12);
    EXPECT_NEAR(pad->Object()->LocalScale().y, 0.2f, 0.02f);
    EXPECT_FLOAT_EQ(pad->Object()->LocalScale().x, 1.6f) << "x and z are left alone";
    level.Frames(13);
    EXPECT_NEAR(pad->Object()->LocalScale().y, 1.0f, 1e-4);
}

TEST(Projectile, TheLaunchVelocityFlightTimeAndPreviewFollowTheBallisticArc) {
    Level level("1");
    auto* p = level.Find<Tovik::Projectile::Projectile>();
    p->pullStrength = 0.5f;
    const Vec3 from = p->Object()->Position() + Vec3(0, 1, 0);
    p->CalculateProjectile(Vec2(-20, 30), from);
    EXPECT_NEAR(p->ProjectileVector().x, -10, 1e-4);
    EXPECT_NEAR(p->ProjectileVector().y, 15, 1e-4);
    EXPECT_NEAR(p->FlightTime(), 3.058f, 2e-3);
    EXPECT_NEAR(p->XDistance(), -30.58f, 2e-2);
    ASSERT_EQ(p->PositionsBetween().size(), 10u);
    // The ten preview points sit at tenths of the flight and leave out the launch point, so index
    // 4 is the halfway mark. There t = 1.529 s, x = -10 * 1.529 = -15.29 and y = 15 * 1.529 - 9.81
    // * 1.529 * 1.529 / 2 = 11.47, the top of the arc.
    const Vec3 fifth = p->PositionsBetween()[4] - from;
    EXPECT_NEAR(fifth.x, -15.29f, 1e-2);
    EXPECT_NEAR(fifth.y, 11.47f, 1e-2);
    EXPECT_NEAR(p->PositionsBetween()[9].y - from.y, 0, 1e-3) << "the arc ends back at launch height";
    // An upward pull is refused: nothing new is computed.
    p->CalculateProjectile(Vec2(0, -40), from);
    // An accepted pull of (0, -40) would have set x to 0, so -10 shows that the earlier result was
    // kept.
    EXPECT_NEAR(p->ProjectileVector().x, -10, 1e-4);
}

TEST(AimingOverlay, TheArrowTurnsWithThePull) {
    struct Case {
        Vec2 pull;
        float degrees;
    } cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, -1}, -135}};
    // The angle is signed and measured counter-clockwise from +x: the pull (-1, -1) gives -135 and
    // not 225. Its length plays no part, as that pull is longer than the unit ones.
    for (const Case& c : cases) EXPECT_NEAR(Zelbo::UIGameVisual::ArrowAngle(c.pull), c.degrees, 1e-3);
}

// With a total of zero the first death already meets the target, so the level is won at once. The
// fail check is requested before that death, which makes the win the later event and the one that
// has to call the check off.
TEST(AvatarsController, ZeroTagsCompleteOnTheFirstDeathAndAWinCancelsTheFailCheck) {
    Level level("1");
    Engine::SceneObject* o = level.runtime->Scenes().GetActiveScene()->CreateObject("Avatars");
    auto* c = o->AddComponent<Tovik_Elimination::AvatarsController>();
    level.Frames(1);
    EXPECT_EQ(c->Total(), 0);
    c->CheckFailInvoke();
    c->AvatarDeath();
    EXPECT_EQ(level.Count("LevelCompleteSignal"), 1);
    level.Frames(90);
    EXPECT_EQ(level.Count("LevelFailSignal"), 0);
}

TEST(LevelContent, CoinLinesRunAlongZAndMirrorAcrossTheGenerator) {
    Level level("1");
    Engine::SceneObject* o = level.runtime->Scenes().GetActiveScene()->CreateObject("Gems");
    o->SetPosition(Vec3(1, 0, 3));
    auto* g = o->AddComponent<Zelbo::GemGenerator>();
    g->InitWithDefault();
    ASSERT_EQ(g->Points().size(), 11u);
    // Eleven points half a unit apart, starting at the generator's own z: 3, 3.5 and so on up to 3
    // + 0.5 * 10 = 8.
    for (size_t k = 0; k < 11; ++k) EXPECT_NEAR(g->Points()[k].z, 3 + 0.5f * static_cast<float>(k), 1e-5);
    g->mirror = true;
    g->InitWithDefault();
    // The second call rebuilds the list and does not append to it: two lines of eleven make 22,
    // where appending would give 33.
    ASSERT_EQ(g->Points().size(), 22u);
    // The generator stands at x 1 and the lines lie two units to either side of it, the first at 1
    // + 2 = 3 and the mirrored one at 1 - 2 = -1. The mirrored points follow the first eleven in
    // the list.
    EXPECT_NEAR(g->Points()[0].x, 3, 1e-5);
    EXPECT_NEAR(g->Points()[11].x, -1, 1e-5);
}

TEST(LevelContent, CustomGravityOnABodyOfMassTwoAcceleratesAtAQuarterOfG) {
    Level level("1");
    Engine::SceneObject* o = level.runtime->Scenes().GetActiveScene()->CreateObject("Falling");
    // High up and off to the side, so the body is still in free fall when its speed is read; it
    // drops only about 1.2 units in the second that is run.
    o->SetPosition(Vec3(20, 50, 0));
    auto* rb = o->AddComponent<Engine::Rigidbody>();
    rb->SetMass(2);
    auto* gravity = o->AddComponent<Zelbo::CustomGravity>();
    EXPECT_NEAR(gravity->Force().y, -4.9f, 1e-4);
    // The body's ordinary gravity has to be off, or it would add its full pull to the custom
    // force.
    EXPECT_FALSE(rb->UseGravity());
    level.Frames(60);
    // A force of -4.9 on mass 2 accelerates at -2.45, so after one second the speed is -2.45 too.
    // The tolerance covers one physics step of 0.02 s more or less, which is worth 0.049.
    EXPECT_NEAR(rb->Velocity().y, -2.45f, 0.06f);
}

#include "combat/PlayerDash.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

namespace {
// Reads the colour from the shared material in the given slot. The object must exist and carry a
// MeshRenderer, as neither is checked here.
Engine::ColorRGBA ColorOf(Engine::SceneObject* o, size_t slot = 0) {
    return o->GetComponent<Engine::MeshRenderer>()->GetSharedMaterial(slot)->GetColor("_Color");
}
// Alpha is left out of the comparison, so a difference in transparency does not fail a test.
void ExpectColor(const Engine::ColorRGBA& a, const Engine::ColorRGBA& b) {
    EXPECT_NEAR(a.r, b.r, 1e-3);
    EXPECT_NEAR(a.g, b.g, 1e-3);
    EXPECT_NEAR(a.b, b.b, 1e-3);
}
}  // namespace

TEST(Avatars, ADeadStickmanIsGreyedOutBodyAndLimbsAndOnlyItself) {
    Level level("2");
    auto enemies = level.FindAll<Zelbo::Enemy>();
    enemies[0]->Object()->GetComponent<Zelbo::Killable>()->AddDeathForce(Vec3(0, 1, 0), 1);
    level.Frames(30);
    Engine::SceneObject* dead = enemies[0]->Object();
    ExpectColor(ColorOf(dead->Find("Hips/Spine/Mesh")), Engine::ColorRGBA(0.5f, 0.5f, 0.5f, 1));
    ExpectColor(ColorOf(dead->Find("Hips/Spine/Mesh"), 1), Engine::ColorRGBA(0.5f, 0.5f, 0.5f, 1));
    ExpectColor(ColorOf(dead->Find("Hips/UpperLeg.L/Mesh")), Engine::ColorRGBA(0.5f, 0.5f, 0.5f, 1));
    // Guards against greying a material that several stickmen share: that would turn the living
    // enemy grey along with the dead one.
    ExpectColor(ColorOf(enemies[1]->Object()->Find("Hips/Spine/Mesh")),
                Engine::ColorRGBA(0.85f, 0.15f, 0.15f, 1));
}

TEST(PlayerDash, TheAimShowsTheDashLookAndTheArrowAndTheDashEndRestoresThem) {
    Level level("1");
    level.Script(
        R"({"events": [{"at": 2, "pointer": "down", "x": 270, "y": 400}, {"at": 4, "pointer": "move", "x": 270, "y": 300},
                                {"at": 6, "pointer": "up", "x": 270, "y": 300}, {"at": 30, "pointer": "down", "x": 300, "y": 500},
                                {"at": 32, "pointer": "move", "x": 240, "y": 500}, {"at": 60, "pointer": "up", "x": 240, "y": 500}]})");
    auto* dash = level.Find<Zelbo::PlayerDash>();
    Engine::SceneObject* hero = dash->Object();
    Engine::SceneObject* torso = hero->Find("Hips/Spine/Mesh");
    // Lands between the press at 30 and the release at 60, so Dashing() is expected to hold during
    // the aim already, before the dash itself moves the hero.
    level.Frames(45);
    EXPECT_TRUE(dash->Dashing());
    EXPECT_TRUE(hero->Find("ArrowHead")->ActiveSelf());
    // The dash look is spread over two material slots of the torso: the texture changes in slot 1,
    // the colour in slot 0.
    EXPECT_EQ(torso->GetComponent<Engine::MeshRenderer>()->GetSharedMaterial(1)->GetTexture("_MainTex"),
              dash->dashTex);
    ExpectColor(ColorOf(torso), Engine::ColorRGBA(0, 1, 1, 1));
    ExpectColor(ColorOf(hero->Find("Hips/Spine/UpperArm.L/Mesh")), Engine::ColorRGBA(0, 1, 1, 1));
    // Reaches about frame 85, some 25 frames after the release, by which time the dash is over and
    // the normal look has to be back.
    level.Frames(40);
    EXPECT_FALSE(dash->Dashing());
    EXPECT_FALSE(hero->Find("ArrowHead")->ActiveSelf());
    EXPECT_EQ(torso->GetComponent<Engine::MeshRenderer>()->GetSharedMaterial(1)->GetTexture("_MainTex"),
              dash->normalTex);
    ExpectColor(ColorOf(torso), Engine::ColorRGBA(1, 0.55f, 0.1f, 1));
}

#include "combat/DashTrigger.h"

TEST(DashTrigger, WhileArmedItKnocksOverTheEnemyBesideTheHeroButNeverTheAlly) {
    Level level("2");  // enemy at x 0.8, ally at x 2.2
    auto* dash = level.Find<Zelbo::PlayerDash>();
    auto* body = dash->rigid.Get();
    // Held above the gap between the two, touching neither; the trigger around it reaches both.
    body->SetKinematic(true);
    body->Teleport(Vec3(1.5f, 2.0f, 0), body->Rotation());
    level.Frames(5);
    EXPECT_EQ(level.Count("GameSignals.KillSignal"), 0) << "off, the trigger strikes nothing";
    dash->GetDashTrigger()->SetTriggerEnabled(true);
    level.Frames(5);
    EXPECT_EQ(level.Count("GameSignals.KillSignal"), 1);
    // Enemy and ally are both 0.7 away from the hero along x (1.5 - 0.8 and 2.2 - 1.5), so it is
    // not distance that spares the ally.
    EXPECT_EQ(level.Count("LevelFailSignal"), 0);
    EXPECT_EQ(level.Count("GameSignals.DashCollisionSignal"), 0) << "trigger kills are not dash hits";
}

TEST(Killables, AStruckStickmanFliesAlongTheHitAsARagdollEveryPartOfIt) {
    Level level("1");
    auto* enemy = level.Find<Zelbo::Killable>();
    std::vector<std::pair<Engine::Rigidbody*, Vec3>> parts;
    // The search returns the stickman's own body too, which is skipped here so that only the limbs
    // and torso parts are followed. Their positions are taken before the strike, as the distances
    // below are measured from them.
    for (Engine::Rigidbody* b : enemy->Object()->GetComponentsInChildren<Engine::Rigidbody>(true))
        if (b->Object() != enemy->Object()) parts.emplace_back(b, b->Object()->Position());
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GE(parts.size(), 6u);
    enemy->AddDeathForce(Vec3(1, 0, 0), 50);
    level.Frames(30);
    for (const auto& [body, from] : parts) {
        const Vec3 moved = body->Object()->Position() - from;
        // Checked part by part, because a limb that was not released into the ragdoll would stay
        // behind while the others fly off.
        EXPECT_GT(moved.x, 1.0f) << body->Object()->Path() << " stayed where it stood";
        EXPECT_LT(std::abs(moved.z), 0.3f) << body->Object()->Path() << " left the level's plane";
    }
}
