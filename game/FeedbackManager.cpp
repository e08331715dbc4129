#include "game/FeedbackManager.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/FeedbackPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "game/ConfettiTag.h"
#include "game/GameConfig.h"
#include "game/HapticsManager.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"

namespace Zelbo {

using Engine::Quat;

void FeedbackManager::Describe(Engine::TypeBuilder<FeedbackManager>& t) {
    t.Inject("_signalBus", &FeedbackManager::_signalBus);
    t.Inject("_hapticsManager", &FeedbackManager::_hapticsManager);
    t.Inject("_gameConfig", &FeedbackManager::_gameConfig);
    t.Inject("_confettiTag", &FeedbackManager::_confettiTag);
    t.Listen<LevelCompleteSignal>(&FeedbackManager::LevelComplete);
    t.Listen<LevelFailSignal>(&FeedbackManager::LevelFail);
    t.Listen<GameSignals::DashAimStartSignal>(&FeedbackManager::DashAimStart);
    t.Listen<GameSignals::DashAimingSignal>(&FeedbackManager::DashAiming);
    t.Listen<GameSignals::DashReleaseSignal>(&FeedbackManager::DashRelease);
    t.Listen<GameSignals::DashCollisionSignal>(&FeedbackManager::DashCollision);
    t.Listen<GameSignals::KillSignal>(&FeedbackManager::Kill);
    t.Listen<CurrencyAddPopupSignal>(&FeedbackManager::CurrencyAdd);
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
}

void FeedbackManager::Play(const std::shared_ptr<Engine::FeedbackSequence>& sequence) {
    if (sequence) Engine::FeedbackPlayer::PlayOn(sequence, Object());
}

void FeedbackManager::DashAimStart(const GameSignals::DashAimStartSignal&) {
    Play(aimStartFb);
    _hapticsManager->PlayHaptic(HapticKind::LightImpact);
}

void FeedbackManager::DashAiming(const GameSignals::DashAimingSignal&) {
    Play(aimingFb);
}

void FeedbackManager::DashRelease(const GameSignals::DashReleaseSignal&) {
    Play(aimReleaseFb);
    _hapticsManager->PlayHaptic(HapticKind::HeavyImpact);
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
}

void FeedbackManager::CurrencyAdd(const CurrencyAddPopupSignal& s) {
    Engine::Instantiate(currencyEffect, s.WorldPosition, Quat(1, 0, 0, 0));
    _hapticsManager->PlayHaptic(HapticKind::MediumImpact);
}

void FeedbackManager::LevelComplete() {
    if (_confetti) _confetti->Play(true);
    _hapticsManager->PlayHaptic(HapticKind::Success);
}

void FeedbackManager::LevelFail() {
    _hapticsManager->PlayHaptic(HapticKind::HeavyImpact);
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
