#include "game/FeedbackManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FeedbackPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "game/ConfettiTag.h"
#include "game/GameConfig.h"
#include "game/HapticsManager.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"

namespace Zelbo {

using Engine::Audio;
using Engine::Quat;

namespace {
// The tension rises a notch, a semitone and a half higher, for every this many pixels of pull.
constexpr float kPixelsPerNotch = 30;
constexpr int kNotches = 12;
// The music under a slow-motion dash aim, and how fast it goes down and comes back.
constexpr float kAimMusicLevel = 0.3f;
constexpr float kAimMusicDown = 0.2f;
constexpr float kAimMusicUp = 0.4f;
constexpr float kMusicFade = 0.4f;
// The fail sting follows the hit on the ally.
constexpr double kFailStingDelay = 0.35;
}  // namespace

void FeedbackManager::Describe(Engine::TypeBuilder<FeedbackManager>& t) {
    t.Inject("_signalBus", &FeedbackManager::_signalBus);
    t.Inject("_hapticsManager", &FeedbackManager::_hapticsManager);
    t.Inject("_gameConfig", &FeedbackManager::_gameConfig);
    t.Inject("_confettiTag", &FeedbackManager::_confettiTag);
    t.Field("keyCollectEffect", &FeedbackManager::keyCollectEffect);
    t.Field("dashExplosionTemplate", &FeedbackManager::dashExplosionTemplate);
    t.Field("killTemplate", &FeedbackManager::killTemplate);
    t.Field("landTemplate", &FeedbackManager::landTemplate);
    t.Field("aimStartFb", &FeedbackManager::aimStartFb);
    t.Field("aimReleaseFb", &FeedbackManager::aimReleaseFb);
    t.Field("aimingFb", &FeedbackManager::aimingFb);
    t.Field("dashCollisionFb", &FeedbackManager::dashCollisionFb);
    t.Field("killFb", &FeedbackManager::killFb);
    t.Field("currencyEffect", &FeedbackManager::currencyEffect);
    t.Method("LevelComplete", &FeedbackManager::LevelComplete);
    t.Method("LevelFail", &FeedbackManager::LevelFail);
    t.Method("LockDestroyCallback", &FeedbackManager::LockDestroyCallback);
    t.Method("Callback", &FeedbackManager::Callback);
}

void FeedbackManager::Start() {
    if (_confettiTag) _confetti = _confettiTag->Object()->GetComponent<Engine::ParticleSystem>();
    Audio::SetMusicLevel(1, 0);
    Audio::PlayMusic("Music", 1);
}

void FeedbackManager::OnEnable() {
    _signalBus->Subscribe<LevelCompleteSignal>(this, &FeedbackManager::LevelComplete);
    _signalBus->Subscribe<LevelFailSignal>(this, &FeedbackManager::LevelFail);
    _signalBus->Subscribe<GameSignals::DashAimStartSignal>(this, &FeedbackManager::DashAimStart);
    _signalBus->Subscribe<GameSignals::DashAimingSignal>(this, &FeedbackManager::DashAiming);
    _signalBus->Subscribe<GameSignals::DashReleaseSignal>(this, &FeedbackManager::DashRelease);
    _signalBus->Subscribe<GameSignals::DashCollisionSignal>(this, &FeedbackManager::DashCollision);
    _signalBus->Subscribe<GameSignals::KillSignal>(this, &FeedbackManager::Kill);
    _signalBus->Subscribe<CurrencyAddPopupSignal>(this, &FeedbackManager::CurrencyAdd);
    _signalBus->Subscribe<LevelLoadSignal>(this, &FeedbackManager::LevelLoaded);
    _signalBus->Subscribe<GameSignals::ProjectileAimStartSignal>(this, &FeedbackManager::PullStart);
    _signalBus->Subscribe<GameSignals::ProjectileAimingSignal>(this, &FeedbackManager::Pulling);
    _signalBus->Subscribe<GameSignals::ProjectileReleaseSignal>(this, &FeedbackManager::PullRelease);
    _signalBus->Subscribe<GameSignals::JumpPadSignal>(this, &FeedbackManager::JumpPad);
    _signalBus->Subscribe<CurrencyUpdateSignal>(this, &FeedbackManager::CoinArrived);
}

void FeedbackManager::OnDisable() {
    _signalBus->Unsubscribe<LevelCompleteSignal>(this, &FeedbackManager::LevelComplete);
    _signalBus->Unsubscribe<LevelFailSignal>(this, &FeedbackManager::LevelFail);
    _signalBus->Unsubscribe<GameSignals::DashAimStartSignal>(this, &FeedbackManager::DashAimStart);
    _signalBus->Unsubscribe<GameSignals::DashAimingSignal>(this, &FeedbackManager::DashAiming);
    _signalBus->Unsubscribe<GameSignals::DashReleaseSignal>(this, &FeedbackManager::DashRelease);
    _signalBus->Unsubscribe<GameSignals::DashCollisionSignal>(this, &FeedbackManager::DashCollision);
    _signalBus->Unsubscribe<GameSignals::KillSignal>(this, &FeedbackManager::Kill);
    _signalBus->Unsubscribe<CurrencyAddPopupSignal>(this, &FeedbackManager::CurrencyAdd);
    _signalBus->Unsubscribe<LevelLoadSignal>(this, &FeedbackManager::LevelLoaded);
    _signalBus->Unsubscribe<GameSignals::ProjectileAimStartSignal>(this, &FeedbackManager::PullStart);
    _signalBus->Unsubscribe<GameSignals::ProjectileAimingSignal>(this, &FeedbackManager::Pulling);
    _signalBus->Unsubscribe<GameSignals::ProjectileReleaseSignal>(this, &FeedbackManager::PullRelease);
    _signalBus->Unsubscribe<GameSignals::JumpPadSignal>(this, &FeedbackManager::JumpPad);
    _signalBus->Unsubscribe<CurrencyUpdateSignal>(this, &FeedbackManager::CoinArrived);
}

void FeedbackManager::Play(const std::shared_ptr<Engine::FeedbackSequence>& sequence) {
    if (sequence) Engine::FeedbackPlayer::PlayOn(sequence, Object());
}

void FeedbackManager::DashAimStart(const GameSignals::DashAimStartSignal&) {
    Play(aimStartFb);
    _hapticsManager->PlayHaptic(HapticKind::LightImpact);
    Audio::Play("DashAim");
    Audio::SetMusicLevel(kAimMusicLevel, kAimMusicDown);
}

void FeedbackManager::DashAiming(const GameSignals::DashAimingSignal&) {
    Play(aimingFb);
}

void FeedbackManager::DashRelease(const GameSignals::DashReleaseSignal&) {
    Play(aimReleaseFb);
    _hapticsManager->PlayHaptic(HapticKind::HeavyImpact);
    Audio::Play("Dash");
    Audio::SetMusicLevel(1, kAimMusicUp);
}

void FeedbackManager::DashCollision(const GameSignals::DashCollisionSignal& s) {
    Engine::Instantiate(dashExplosionTemplate, s.Position, Quat(1, 0, 0, 0));
    Play(dashCollisionFb);
    _hapticsManager->PlayHaptic(HapticKind::HeavyImpact);
}

void FeedbackManager::Kill(const GameSignals::KillSignal& s) {
    Engine::Instantiate(killTemplate, s.Position, Quat(1, 0, 0, 0));
    _hapticsManager->PlayHaptic(HapticKind::MediumImpact);
    _signalBus->Fire(GamePopupSignal{s.Position + Engine::Vec3(0, 4, 0), "+1", Engine::ColorRGBA::White()});
    Play(killFb);
    Audio::Play("Kill");
}

void FeedbackManager::CurrencyAdd(const CurrencyAddPopupSignal& s) {
    Engine::Instantiate(currencyEffect, s.WorldPosition, Quat(1, 0, 0, 0));
    _hapticsManager->PlayHaptic(HapticKind::MediumImpact);
}

void FeedbackManager::LevelComplete() {
    if (_confetti) _confetti->Play(true);
    _hapticsManager->PlayHaptic(HapticKind::Success);
    Audio::StopMusic(kMusicFade);
    Audio::Play("Win");
}

void FeedbackManager::LevelFail() {
    _hapticsManager->PlayHaptic(HapticKind::HeavyImpact);
    Audio::StopMusic(kMusicFade);
    Audio::Play("AllyHit");
    StartRoutine(FailSting());
}

Engine::Routine FeedbackManager::FailSting() {
    co_await Engine::WaitForRealSeconds(kFailStingDelay);
    Audio::Play("Fail");
}

void FeedbackManager::LevelLoaded() {
    _loadFrame = Engine::Time::FrameCount();
}

void FeedbackManager::PullStart(const GameSignals::ProjectileAimStartSignal&) {
    _pulled = false;
    _pullNotch = 0;
    Audio::Play("PullStart");
}

void FeedbackManager::Pulling(const GameSignals::ProjectileAimingSignal& s) {
    const int notch = std::min(kNotches, static_cast<int>(glm::length(s.AimDirection) / kPixelsPerNotch));
    _pulled = _pulled || notch > 0;
    // Pulling back in lowers the count silently, so that pulling out again rises once more.
    if (notch > _pullNotch) Audio::Play("PullTension", 1, std::exp2(1.5f * static_cast<float>(notch) / 12));
    _pullNotch = notch;
}

void FeedbackManager::PullRelease(const GameSignals::ProjectileReleaseSignal&) {
    // An airborne release ends a dash aim, not a pull; a tap that never pulled a notch does not jump.
    if (_pulled) Audio::Play("Jump");
    _pulled = false;
}

void FeedbackManager::JumpPad(const GameSignals::JumpPadSignal&) {
    Audio::Play("JumpPad");
}

void FeedbackManager::CoinArrived() {
    ++_coinsArrived;
}

void FeedbackManager::LateUpdate() {
    // The counter is also refreshed while a level loads (its handlers run in any order around ours):
    // those refreshes are not coins arriving.
    if (Engine::Time::FrameCount() != _loadFrame)
        for (int i = 0; i < _coinsArrived; ++i) Audio::Play("Coin");
    _coinsArrived = 0;
}

void FeedbackManager::OnMessage(const Engine::SceneObject* messageSource) {
    if (messageSource) _hapticsManager->PlayHaptic(HapticKind::Success);
}

void FeedbackManager::LockDestroyCallback() {
    _hapticsManager->PlayHaptic(HapticKind::HeavyImpact);
}

void FeedbackManager::Callback() {
    _hapticsManager->PlayHaptic(HapticKind::MediumImpact);
}

Engine::ColorGradient FeedbackManager::GetGradient2(Engine::ColorRGBA color1, float alpha1,
                                                    Engine::ColorRGBA color2, float alpha2) {
    return Engine::ColorGradient::TwoKeys(color1, alpha1, color2, alpha2);
}

ZELBO_COMPONENT(FeedbackManager, "FeedbackManager");

}  // namespace Zelbo
