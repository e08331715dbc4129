// Feedback on game signals: the kill popup and burst, the haptics gate, and feedback sequences that put
// back what they moved.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/CameraBrain.h"
#include "engine/platform/FeedbackPlayer.h"
#include "engine/platform/HapticsService.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGameEvents.h"
#include "game/GameConfig.h"
#include "game/GameSignals.h"
#include "game/HapticsManager.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"
#include "tests/game/combat/CombatHarness.h"

using Engine::Vec3;

// A kill at (2, 0, 5) puts the popup at y 0 + 4 = 4 and leaves the burst at the kill point itself.
TEST(FeedbackManager, AKillSpawnsItsBurstAndAWhitePlusOneFourUnitsAbove) {
    CombatTest::Level level("1");
    std::vector<Zelbo::GamePopupSignal> popups;
    level.Hub().Subscribe<Zelbo::GamePopupSignal>(
        &popups, [&](const Zelbo::GamePopupSignal& s) { popups.push_back(s); });
    // The count is static and shared by the whole process, so tests compare it with an earlier
    // reading and not with zero.
    const int hapticsBefore = Engine::HapticsService::PlayedCount();
    level.Hub().Fire(Zelbo::GameSignals::KillSignal{Vec3(2, 0, 5)});
    // The vector is declared after the level and destroyed before it. Unsubscribing here keeps the
    // hub from calling a handler whose vector is gone.
    level.Hub().UnsubscribeOwner(&popups);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Message, "+1");
    EXPECT_EQ(popups[0].WorldPosition, Vec3(2, 4, 5));
    EXPECT_EQ(popups[0].TextColor, Engine::ColorRGBA::White());
    Engine::SceneObject* burst = level.runtime->Scenes().GetActiveScene()->Find("KillBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Position(), Vec3(2, 0, 5));
    EXPECT_EQ(Engine::HapticsService::PlayedCount(), hapticsBefore)
        << "haptics are off in the game's configuration";
}

TEST(FeedbackManager, TheMusicPlaysFromTheFirstFrameDropsUnderADashAimAndStopsWhenTheLevelEnds) {
    CombatTest::Level level("1");
    Engine::Mixer* mixer = Engine::Audio::CurrentMixer();
    ASSERT_NE(mixer->Music(), nullptr);
    level.Hub().Fire(Zelbo::GameSignals::DashAimStartSignal{});
    Engine::Time::SetTimeScale(0.05f);  // as the dash aim does
    // At scale 0.05 these twenty frames add up to one frame of scaled time (20 x 0.05 = 1), yet
    // the music has to be down at 0.3 by their end.
    level.Frames(20);
    EXPECT_FLOAT_EQ(mixer->MusicLevel(), 0.3f);
    Engine::Time::SetTimeScale(1);  // a landing ends the aim without a release
    // No signal for the end of the aim is fired; the restored time scale alone has to bring the
    // music back to full level.
    level.Frames(30);
    EXPECT_FLOAT_EQ(mixer->MusicLevel(), 1.0f);
    level.Hub().Fire(Zelbo::LevelFailSignal{});
    // Checked straight after the signal with no frame in between, so the music has to stop within
    // the handler and not fade out over later frames.
    EXPECT_EQ(mixer->Music(), nullptr);
}

TEST(HapticsManager, WithoutConfigurationItWarnsAndPlaysNothing) {
    Engine::LogCapture log;
    // Created directly and not through a project, so no configuration reaches it.
    Zelbo::HapticsManager gate;
    const int before = Engine::HapticsService::PlayedCount();
    gate.PlayHaptic(Zelbo::HapticKind::HeavyImpact);
    EXPECT_TRUE(log.Contains("GameConfig is null", Engine::LogLevel::Warning));
    EXPECT_EQ(Engine::HapticsService::PlayedCount(), before);
}

TEST(HapticsService, ARequestWithoutADeviceShowsInTheLog) {
    Engine::LogCapture log;
    // Calls the service itself, without the manager that checks the configuration, so the haptics
    // setting plays no part here.
    Engine::HapticsService::Play(Engine::HapticKind::Success);
    EXPECT_TRUE(log.Contains("Haptic Success (no haptic device)", Engine::LogLevel::Debug));
}

// Shake and flash begin at once, the flash ending at 0.2 s; the punch runs from 0.1 to 0.1 + 0.2 =
// 0.3 s, when the shake ends too. The checks after 3, 12 and 22 frames have to fall before the
// punch, during it and after everything, so they depend on the harness's frame length.
TEST(FeedbackPlayer, ASequencePlaysAsAWholeAndPutsBackWhatItMoved) {
    CombatTest::Level level("1");
    Engine::SceneObject* camera = level.runtime->Scenes().GetActiveScene()->Find("Main Camera");
    Engine::SceneObject* hero = level.runtime->Scenes().GetActiveScene()->Find("Hero");
    // The camera held still (its brain off), so that only the sequence moves it.
    camera->GetComponent<Engine::CameraBrain>()->SetEnabled(false);
    // Both are read before the sequence plays, as the values it has to return to.
    const Vec3 cameraAt = camera->Position();
    const Vec3 heroScale = hero->LocalScale();
    auto seq = std::make_shared<Engine::FeedbackSequence>();
    Engine::FeedbackEffect shake;
    shake.kind = Engine::FeedbackKind::CameraShake;
    shake.duration = 0.3f;
    shake.amplitude = 0.5f;
    Engine::FeedbackEffect punch;
    punch.kind = Engine::FeedbackKind::ScalePunch;
    punch.delay = 0.1f;
    punch.duration = 0.2f;
    punch.amplitude = 0.5f;
    Engine::FeedbackEffect flash;
    flash.kind = Engine::FeedbackKind::ScreenFlash;
    flash.duration = 0.2f;
    seq->effects = {shake, punch, flash};
    Engine::FeedbackPlayer* player = Engine::FeedbackPlayer::Current();
    ASSERT_NE(player, nullptr);
    // The hero is passed as the target, and it is the hero's scale that the punch changes.
    player->Play(seq, hero);
    level.Frames(3);
    EXPECT_NE(camera->Position(), cameraAt);
    EXPECT_GT(player->FlashColor().a, 0);
    EXPECT_EQ(hero->LocalScale(), heroScale) << "the punch waits for its delay";
    level.Frames(9);
    EXPECT_GT(hero->LocalScale().x, heroScale.x);
    level.Frames(10);
    EXPECT_EQ(player->RunningEffects(), 0u);
    // The position is compared with a small tolerance, while the scale below has to return to
    // exactly its old value.
    EXPECT_NEAR(glm::distance(camera->Position(), cameraAt), 0, 1e-5);
    EXPECT_EQ(hero->LocalScale(), heroScale);
    EXPECT_EQ(player->FlashColor().a, 0);
}

TEST(FeedbackManager, AClickedUIButtonIsAGameEventThatPulsesSuccessAndAMessageWithoutSourceIsNot) {
    CombatTest::Level level("1");
    auto* config = level.runtime->Project().Resolve<Zelbo::GameConfig>();
    ASSERT_NE(config, nullptr);
    const bool haptics = config->gameSettings.haptics;
    // The setting must be on before the null message is sent; with haptics off, an unchanged count
    // would say nothing about that message.
    config->gameSettings.haptics = true;
    const int before = Engine::HapticsService::PlayedCount();
    Engine::UIGameEvents::Send(nullptr);
    EXPECT_EQ(Engine::HapticsService::PlayedCount(), before);
    level.Frames(10);  // the UI scene is up
    Engine::UIButton* button = nullptr;
    // Keeps the first button that can be clicked and passes over the rest.
    for (Engine::UIButton* b : level.FindAll<Engine::UIButton>())
        if (!button && b->IsInteractable()) button = b;
    ASSERT_NE(button, nullptr);
    button->Click();
    // One click gives exactly one pulse, counted from the reading taken before the null message.
    EXPECT_EQ(Engine::HapticsService::PlayedCount(), before + 1);
    config->gameSettings.haptics = haptics;
}
