// The runner's pieces on a shipped runner level: the controller's velocity, gravity and landing, the
// sensor's choice of coins, the coin lines, and the ragdoll death.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ActiveRagdoll.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/FileIO.h"
#include "game/CurrencyTag.h"
#include "game/GemGenerator.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"
#include "game/StorageManager.h"
#include "game/input/ICharacterInput.h"
#include "game/ui/TutorialUI.h"
#include "mechanics/runner/PlayerController.h"
#include "mechanics/runner/PlayerMoverRunner.h"
#include "mechanics/runner/PlayerProgressRunner.h"
#include "mechanics/runner/RunnerLevel.h"
#include "tests/game/combat/CombatHarness.h"

namespace {

using Engine::Vec3;

constexpr const char* kLevel = "25";

/// A steering source with fixed answers.
struct FixedInput : Engine::SceneComponent, Tovik::ICharacterInput {
    float horizontal = 0, vertical = 0;
    float GetHorizontalMovementInput() override { return horizontal; }
    float GetVerticalMovementInput() override { return vertical; }
    bool IsJumpKeyPressed() override { return false; }
};

/// A capsule character with the controller, placed at `at`, with or without an input.
Tovik::PlayerController* Character(CombatTest::Level& level, const Vec3& at, FixedInput** input) {
    Engine::SceneObject* o = level.runtime->Scenes().GetActiveScene()->CreateObject("Probe");
    o->SetPosition(at);
    auto* capsule = o->AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    // Half the height of 1.8, so the capsule's lower end sits at the object's own position and a
    // character standing on ground at y 0 has its position at y 0.
    capsule->SetCenter({0, 0.9f, 0});
    o->AddComponent<Engine::Rigidbody>();
    o->AddComponent<Engine::CharacterMover>()->groundLayer = Engine::LayerMask::Everything();
    // A null `input` leaves the character without a steering source, the case the falling test
    // needs; otherwise the caller gets the component back to change its answers between frames.
    if (input) *input = o->AddComponent<FixedInput>();
    return o->AddComponent<Tovik::PlayerController>();
}

}  // namespace

TEST(PlayerController, ADiagonalInputIsNormalisedBeforeScaling) {
    CombatTest::Level level(kLevel);
    FixedInput* input = nullptr;
    auto* c = Character(level, {40, 0, 0}, &input);
    input->horizontal = 1;
    input->vertical = 1;
    level.Frames(2);
    const Vec3 d = c->CalculateMovementDirection();
    // The input (1, 1) has length 1.414, and dividing by it gives 0.7071 on each axis. Without
    // that step a diagonal would run about 41% faster than a straight line.
    EXPECT_NEAR(d.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(d.z, 0.7071f, 1e-4f);
    // Each axis has its own speed, so the normalised direction is scaled per component and the
    // velocity need not point the same way as the input.
    EXPECT_NEAR(c->GetVelocity().x, 0.7071f * c->xSpeed, 1e-3f);
    EXPECT_NEAR(c->GetVelocity().z, 0.7071f * c->zMoveSpeed, 1e-3f);
    input->vertical = 0.5f;
    input->horizontal = 0;
    // Length 0.5 is below 1 and has to stay 0.5, so a half push gives half speed. No frame is
    // stepped in between: the direction is worked out from the input at the moment of the call.
    EXPECT_NEAR(c->CalculateMovementDirection().z, 0.5f, 1e-6f) << "a short input is not stretched";
}

TEST(PlayerController, WithoutAnInputItFallsStraightDownAndLandsOnce) {
    CombatTest::Level level(kLevel);
    auto* c = Character(level, {0, 3, 10}, nullptr);
    int lands = 0;
    c->OnLand.Add(&level, [&](const Vec3&) { ++lands; });
    // Six frames are a tenth of a second, too short to fall the 3 units to the ground, so the
    // checks below see the character in mid-air.
    level.Frames(6);
    EXPECT_FALSE(c->IsGrounded());
    EXPECT_LT(c->VerticalSpeed(), 0);
    EXPECT_EQ(c->GetVelocity().x, 0);
    EXPECT_EQ(c->GetVelocity().z, 0);
    EXPECT_NEAR(c->GetVelocity().y, c->VerticalSpeed(), 1e-6f) << "purely vertical";
    // Two more seconds cover the landing and a long stand on the ground, so a landing event
    // repeated on every grounded frame would push the count above 1.
    level.Frames(120);
    EXPECT_TRUE(c->IsGrounded());
    EXPECT_EQ(lands, 1);
    EXPECT_EQ(c->VerticalSpeed(), 0) << "a downward speed is cleared on the ground";
    EXPECT_NEAR(c->Object()->Position().y, 0, 0.05f);
}

TEST(PlayerSensor, OnlyCollectiblesWithACurrencyTagAreTakenAndEachOnlyOnce) {
    CombatTest::Level level(kLevel);
    Engine::Scene* scene = level.runtime->Scenes().GetActiveScene();
    // Two decoys in the runner's path before the first coin line (z 6): a "Collectible" without the
    // tag, and a tagged coin with another tag.
    auto decoy = [&](const char* name, float z, const char* tag, bool currency) {
        Engine::SceneObject* o = scene->CreateObject(name);
        o->SetPosition({0, 0.8f, z});
        o->SetTag(tag);
        // A trigger reports contact without blocking, so a decoy cannot stop the runner on its way
        // to the coins.
        o->AddComponent<Engine::SphereCollider>()->SetTrigger(true);
        if (currency) o->AddComponent<Zelbo::CurrencyTag>();
        return o;
    };
    // Each decoy meets just one of the two conditions: this one has the right tag but no
    // CurrencyTag, the next has a CurrencyTag but the wrong tag. A sensor that checked only one of
    // them would take one of the two.
    Engine::SceneObject* plain = decoy("Plain", 2.5f, "Collectible", false);
    Engine::SceneObject* other = decoy("Other", 4, "Untagged", true);
    auto& storage = *level.runtime->Project().Resolve<Zelbo::StorageManager>();
    // Later checks compare against this balance, so the test does not depend on what the storage
    // starts with.
    const int before = storage.Currency();
    level.Hub().Fire(Zelbo::LevelStartSignal{});
    level.Frames(120);  // 2 s at 12 units a second: past both decoys and into the first line
    EXPECT_FALSE(plain->IsDestroyed());
    EXPECT_FALSE(other->IsDestroyed());
    const int popups = level.Count("CurrencyAddPopupSignal");
    // At least one popup proves that the runner got as far as the coin line, so the decoys
    // survived being passed and were not merely out of reach.
    EXPECT_GT(popups, 0);
    // One coin per popup: a coin credited twice for a single popup would leave the balance too
    // high.
    EXPECT_EQ(storage.Currency(), before + popups);
}

TEST(RunnerLevels, EveryCoinLineIsWhereItsGemGeneratorPutsItsPoints) {
    for (const char* name : {"25", "26"}) {
        CombatTest::Level level(name);
        const auto generators = level.FindAll<Zelbo::GemGenerator>();
        ASSERT_GE(generators.size(), 4u) << "level " << name;
        for (Zelbo::GemGenerator* g : generators) {
            // Run before Points() is read, so the placed coins are compared with freshly generated
            // points.
            g->InitWithDefault();
            const std::string where = "level " + std::string(name) + " " + g->Object()->Path();
            const auto coins = g->Object()->GetComponentsInChildren<Zelbo::CurrencyTag>(true);
            // An assertion that stops the test, because the loop below indexes both lists with the
            // same i and a shorter point list would be read past its end.
            ASSERT_EQ(coins.size(), g->Points().size()) << where;
            for (size_t i = 0; i < coins.size(); ++i) {
                // Coins and points are paired by index, so the order of the coins below the
                // generator matters as well as their places.
                const Vec3 p = coins[i]->Object()->Position(), want = g->Points()[i];
                EXPECT_NEAR(glm::length(p - want), 0, 1e-4f) << where << " coin " << i;
            }
        }
    }
}

TEST(RunnerLevels, TheStartHintGoesAtTheStartAndRunningIntoAnObstacleIsARagdollDeath) {
    CombatTest::Level level(kLevel);
    level.Script(*Engine::ReadWholeFile(std::string(ZELBO_SOURCE_ASSETS) + "/Solutions/25-fail.json"));
    auto* runner = level.Find<Zelbo::RunnerLevel>();
    // Fetched before the run, while the hint is still in place; the same pointer is used
    // afterwards to see that it was switched off.
    Engine::SceneObject* hint = runner->startHint.Get();
    ASSERT_NE(hint, nullptr);
    auto* progress = runner->Object()->GetComponent<Tovik_Runner::PlayerProgressRunner>();
    EXPECT_EQ(progress->Progress(), 0);
    // Five seconds, enough for the scripted crash to happen and for a second fail signal to show
    // up in the count.
    level.Frames(300);
    EXPECT_FALSE(hint->ActiveSelf());
    EXPECT_EQ(level.Count("LevelFailSignal"), 1);
    auto* ragdoll = runner->Object()->GetComponentInChildren<Engine::ActiveRagdoll>();
    EXPECT_TRUE(ragdoll->IsDead());
    // The animation player sits on the same object as the ragdoll and has to be off once the
    // character is dead.
    EXPECT_FALSE(ragdoll->Object()->GetComponent<Engine::AnimationPlayer>()->Enabled());
    EXPECT_FALSE(runner->Running());
    // The run got past a tenth of the track, so the death comes from an obstacle on the way and
    // not from the start, and the progress is kept after the fail.
    EXPECT_GT(progress->Progress(), 0.1f);
}

TEST(RunnerLevels, TheTutorialTeachesSteeringAndLeavesTheGestureToTheLevelsHand) {
    // Level 25 shows its own hand in the scene, so the tutorial's gesture must stay hidden; level
    // 1 relies on the tutorial's gesture.
    for (const auto& [name, line, uiHand] : std::vector<std::tuple<std::string, std::string, bool>>{
             {"25", "HOLD & SWIPE TO STEER", false}, {"1", "PULL & RELEASE TO JUMP", true}}) {
        CombatTest::Level level(name);
        level.Frames(10);
        auto* tutorial = level.Find<Tovik::TutorialUI>();
        ASSERT_NE(tutorial, nullptr) << "level " << name;
        EXPECT_EQ(tutorial->label->Text(), line);
        EXPECT_EQ(tutorial->gesture->ActiveSelf(), uiHand) << "level " << name;
    }
}

TEST(PlayerMoverRunner, SlidesAlongItsOwnForwardWhileTheLevelRunsAQuarterFasterPastTheFinish) {
    CombatTest::Level level(kLevel);
    Engine::SceneObject* o = level.runtime->Scenes().GetActiveScene()->CreateObject("Slider");
    o->SetPosition({40, 0, 0});
    o->SetEulerAngles({0, 90, 0});  // forward is +x
    auto* mover = o->AddComponent<Tovik_Runner::PlayerMoverRunner>();
    level.Frames(30);
    // Compared exactly, since before the start signal not even a tiny step is allowed.
    EXPECT_EQ(o->Position(), Vec3(40, 0, 0)) << "still before the start";
    level.Hub().Fire(Zelbo::LevelStartSignal{});
    level.Frames(60);
    // One second from x 40 to x 50 means 10 units a second, all of it along the turned forward
    // axis, with z unchanged.
    EXPECT_NEAR(o->Position().x, 50, 1e-3f);
    EXPECT_NEAR(o->Position().z, 0, 1e-3f);
    level.Hub().Fire(Zelbo::CrossedWinSignal{});
    // 10 * 1.25 = 12.5. No frame runs between the signal and this check, so the speed has to
    // change inside Fire itself.
    EXPECT_FLOAT_EQ(mover->moveSpeed, 12.5f);
    level.Hub().Fire(Zelbo::LevelCompleteSignal{});
    level.Frames(30);
    // The level completes before another frame is stepped, so x is still 50. Half a second of
    // further sliding at 12.5 would have brought it to 56.25.
    EXPECT_NEAR(o->Position().x, 50, 1e-3f) << "stopped by the end";
}

TEST(HandMovement, SwingsFromTheLeftMarkToTheRightAndBackEverySecond) {
    CombatTest::Level level(kLevel);
    Engine::SceneObject* hint = level.runtime->Scenes().GetActiveScene()->Find("Canvas/SwerveHint");
    Engine::SceneObject* hand = hint->Find("Hand");
    const float left = hint->Find("Left")->Position().x, right = hint->Find("Right")->Position().x;
    // The hand began one frame ago; a swing takes 30 frames each way.
    level.Frames(29);
    // One frame before the test's first step plus these 29 make 30, a full swing to the right.
    EXPECT_NEAR(hand->Position().x, right, 0.5f);
    level.Frames(30);
    // Frame 60 completes the way back.
    EXPECT_NEAR(hand->Position().x, left, 0.5f);
    level.Frames(15);
    // Frame 75 is 15 frames into the next swing, halfway between the marks.
    EXPECT_NEAR(hand->Position().x, (left + right) / 2, 1.0f);
}
