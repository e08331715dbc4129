/*
 * Signal handlers registered in Describe answer at once with sounds, haptics and templates spawned
 * at the signal's position, and leave two decisions to LateUpdate. A dash aim lowers the music and
 * sets _musicLowered; LateUpdate raises the music again once the time scale is back at 1. Counter
 * refreshes only add to _coinsArrived; LateUpdate turns them into coin sounds, or drops them in
 * the frame that LevelLoaded recorded. A jump pull runs through PullStart, Pulling and
 * PullRelease, which share _pulled and _pullNotch. The handlers use the injected haptics manager
 * and signal hub without a null check, so injection must come before the first signal.
 */
#include "game/FeedbackManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FeedbackPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/UIGameEvents.h"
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
    // A handler without a parameter, like this one, reacts to the signal's arrival and does not
    // see its data.
    t.Listen<LevelCompleteSignal, &FeedbackManager::LevelComplete>();
    t.Listen<LevelFailSignal, &FeedbackManager::LevelFail>();
    t.Listen<GameSignals::DashAimStartSignal, &FeedbackManager::DashAimStart>();
    t.Listen<GameSignals::DashAimingSignal, &FeedbackManager::DashAiming>();
    t.Listen<GameSignals::DashReleaseSignal, &FeedbackManager::DashRelease>();
    t.Listen<GameSignals::DashCollisionSignal, &FeedbackManager::DashCollision>();
    t.Listen<GameSignals::KillSignal, &FeedbackManager::Kill>();
    t.Listen<CurrencyAddPopupSignal, &FeedbackManager::CurrencyAdd>();
    t.Listen<LevelLoadSignal, &FeedbackManager::LevelLoaded>();
    t.Listen<GameSignals::ProjectileAimStartSignal, &FeedbackManager::PullStart>();
    t.Listen<GameSignals::ProjectileAimingSignal, &FeedbackManager::Pulling>();
    t.Listen<GameSignals::ProjectileReleaseSignal, &FeedbackManager::PullRelease>();
    t.Listen<GameSignals::JumpPadSignal, &FeedbackManager::JumpPad>();
    t.Listen<CurrencyUpdateSignal, &FeedbackManager::CoinArrived>();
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
    // These four are also exposed by name, two of them besides being signal handlers, so a renamed
    // method needs its string checked here and wherever that string is used.
    t.Method("LevelComplete", &FeedbackManager::LevelComplete);
    t.Method("LevelFail", &FeedbackManager::LevelFail);
    t.Method("LockDestroyCallback", &FeedbackManager::LockDestroyCallback);
    t.Method("Callback", &FeedbackManager::Callback);
}

void FeedbackManager::Start() {
    // The tag is optional. Without it, or without a particle system on its object, _confetti stays
    // null and LevelComplete skips the burst.
    if (_confettiTag) _confetti = _confettiTag->Object()->GetComponent<Engine::ParticleSystem>();
    // The level is set before the music begins because a new manager starts with _musicLowered
    // false, so LateUpdate would not raise a level that was still low from an earlier aim.
    Audio::SetMusicLevel(1, 0);
    Audio::PlayMusic("Music", 1);
}

void FeedbackManager::OnEnable() {
    // The lambda captures this, so the handle is kept for OnDisable to take the callback out
    // again. Left in the list, it could call into a disabled or destroyed component.
    _message = Engine::UIGameEvents::Messages().Add([this](const Engine::SceneObject* s) { OnMessage(s); });
}

void FeedbackManager::OnDisable() {
    Engine::UIGameEvents::Messages().Remove(_message);
}

// A sequence that was not assigned is null and is skipped, so each of the feedback fields may stay
// empty.
void FeedbackManager::Play(const std::shared_ptr<Engine::FeedbackSequence>& sequence) {
    if (sequence) Engine::FeedbackPlayer::PlayOn(sequence, Object());
}

void FeedbackManager::DashAimStart(const GameSignals::DashAimStartSignal&) {
    Play(aimStartFb);
    _hapticsManager->PlayHaptic(HapticKind::LightImpact);
    Audio::Play("DashAim");
    Audio::SetMusicLevel(kAimMusicLevel, kAimMusicDown);
    // Only LateUpdate clears this flag. DashRelease leaves the music low on purpose, since the aim
    // can also end without a release.
    _musicLowered = true;
}

void FeedbackManager::DashAiming(const GameSignals::DashAimingSignal&) {
    Play(aimingFb);
}

void FeedbackManager::DashRelease(const GameSignals::DashReleaseSignal&) {
    Play(aimReleaseFb);
    _hapticsManager->PlayHaptic(HapticKind::HeavyImpact);
    Audio::Play("Dash");
}

void FeedbackManager::DashCollision(const GameSignals::DashCollisionSignal& s) {
    Engine::Instantiate(dashExplosionTemplate, s.Position, Quat(1, 0, 0, 0));
    Play(dashCollisionFb);
    _hapticsManager->PlayHaptic(HapticKind::HeavyImpact);
}

void FeedbackManager::Kill(const GameSignals::KillSignal& s) {
    Engine::Instantiate(killTemplate, s.Position, Quat(1, 0, 0, 0));
    _hapticsManager->PlayHaptic(HapticKind::MediumImpact);
    // The popup is lifted 4 units along y from the kill, so a kill at (2, 0, 5) shows its text at
    // (2, 4, 5).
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
    // The fail sound is left to a routine so that this handler returns at once and the hit is
    // heard first.
    StartRoutine(FailSting());
}

Engine::Routine FeedbackManager::FailSting() {
    // Real seconds are used so that a slowed time scale does not stretch the gap between the two
    // sounds.
    co_await Engine::WaitForRealSeconds(kFailStingDelay);
    Audio::Play("Fail");
}

void FeedbackManager::LevelLoaded() {
    // Only the frame is noted here. CoinArrived may run before or after this handler in the same
    // frame, so the comparison has to wait for LateUpdate.
    _loadFrame = Engine::Time::FrameCount();
}

void FeedbackManager::PullStart(const GameSignals::ProjectileAimStartSignal&) {
    // Both values are cleared so that a new pull sounds its first notch again and does not inherit
    // the jump of an earlier one.
    _pulled = false;
    _pullNotch = 0;
    Audio::Play("PullStart");
}

void FeedbackManager::Pulling(const GameSignals::ProjectileAimingSignal& s) {
    // The cast drops the fraction: a 95 pixel pull gives 95 / 30 = 3.17, so notch 3. Coming from
    // notch 1 it plays one sound, not two, at pitch 2^(4.5 / 12), about 1.30.
    const int notch = std::min(kNotches, static_cast<int>(glm::length(s.AimDirection) / kPixelsPerNotch));
    // Once set, this holds for the rest of the pull. Pulling to 45 pixels and back to 10 before
    // letting go still counts as a jump.
    _pulled = _pulled || notch > 0;
    // Pulling back in lowers the count silently, so that pulling out again rises once more.
    if (notch > _pullNotch) Audio::Play("PullTension", 1, std::exp2(1.5f * static_cast<float>(notch) / 12));
    _pullNotch = notch;
}

void FeedbackManager::PullRelease(const GameSignals::ProjectileReleaseSignal&) {
    // An airborne release ends a dash aim, not a pull; a tap that never pulled a notch does not jump.
    if (_pulled) Audio::Play("Jump");
    // Cleared so that a later release with no pull before it stays silent.
    _pulled = false;
}

void FeedbackManager::JumpPad(const GameSignals::JumpPadSignal&) {
    Audio::Play("JumpPad");
}

void FeedbackManager::CoinArrived() {
    // Counted here and not played, because it is not yet known whether a level load falls in the
    // same frame.
    ++_coinsArrived;
}

void FeedbackManager::LateUpdate() {
    // The music stays low while the aim slows the game, however the aim ends (a release, a landing).
    if (_musicLowered && Engine::Time::TimeScale() >= 1) {
        Audio::SetMusicLevel(1, kAimMusicUp);
        _musicLowered = false;
    }
    // The counter is also refreshed while a level loads (its handlers run in any order around ours):
    // those refreshes are not coins arriving.
    if (Engine::Time::FrameCount() != _loadFrame)
        for (int i = 0; i < _coinsArrived; ++i) Audio::Play("Coin");
    // Reset outside the condition, so refreshes from a loading frame are discarded and do not
    // sound one frame later.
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
