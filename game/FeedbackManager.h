#pragma once
// Turns the level's game signals into what the player sees, feels and hears: particle bursts where
// things happen, authored feedback sequences, haptic pulses through the gate, confetti on a win, a "+1"
// popup over every kill, and the sounds (assets/Audio) with the play music, lowered while a dash aims.
#include <memory>

#include "engine/core/FieldCodec.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/platform/FeedbackSequence.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/core/CallbackList.h"
#include "game/CurrencyTag.h"
#include "game/GameSignals.h"

namespace Engine {
class ParticleSystem;
}

namespace Zelbo {

class ConfettiTag;
class HapticsManager;
struct GameConfig;
struct CurrencyAddPopupSignal;

class FeedbackManager : public Engine::SceneComponent {
public:
    Engine::TemplateRef keyCollectEffect;
    Engine::TemplateRef dashExplosionTemplate;
    Engine::TemplateRef killTemplate;
    Engine::TemplateRef landTemplate;
    std::shared_ptr<Engine::FeedbackSequence> aimStartFb;
    std::shared_ptr<Engine::FeedbackSequence> aimReleaseFb;
    std::shared_ptr<Engine::FeedbackSequence> aimingFb;
    std::shared_ptr<Engine::FeedbackSequence> dashCollisionFb;
    std::shared_ptr<Engine::FeedbackSequence> killFb;
    Engine::TemplateRef currencyEffect;

    static void Describe(Engine::TypeBuilder<FeedbackManager>& t);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void DashAimStart(const GameSignals::DashAimStartSignal& dashAimStartSignal);
    void DashAiming(const GameSignals::DashAimingSignal& dashAimingSignal);
    void DashRelease(const GameSignals::DashReleaseSignal& dashReleaseSignal);
    void DashCollision(const GameSignals::DashCollisionSignal& dashCollisionSignal);
    void Kill(const GameSignals::KillSignal& killSignal);
    void CurrencyAdd(const CurrencyAddPopupSignal& currencyAddPopupSignal);
    void LevelComplete();
    void LevelFail();
    /// A game event message of the UI: a pulse when it names a source object.
    void OnMessage(const Engine::SceneObject* messageSource);
    void LockDestroyCallback();
    void Callback();
    static Engine::ColorGradient GetGradient2(Engine::ColorRGBA color1, float alpha1,
                                              Engine::ColorRGBA color2, float alpha2);

    // Sounds of the signals the handlers above do not take.
    void LevelLoaded();
    void PullStart(const GameSignals::ProjectileAimStartSignal& signal);
    void Pulling(const GameSignals::ProjectileAimingSignal& signal);
    void PullRelease(const GameSignals::ProjectileReleaseSignal& signal);
    void JumpPad(const GameSignals::JumpPadSignal& signal);
    /// A refresh of the coin counter: a coin arriving at it, unless a level is loading.
    void CoinArrived();
    void LateUpdate() override;

private:
    Engine::Routine FailSting();

    void Play(const std::shared_ptr<Engine::FeedbackSequence>& sequence);

    Engine::SignalHub* _signalBus = nullptr;
    HapticsManager* _hapticsManager = nullptr;
    GameConfig* _gameConfig = nullptr;
    ConfettiTag* _confettiTag = nullptr;
    Engine::ParticleSystem* _confetti = nullptr;
    Engine::CallbackList<const Engine::SceneObject*>::Handle _message = 0;
    int _loadFrame = -1;    // the frame of the last level load
    int _coinsArrived = 0;  // counter refreshes of this frame
    bool _pulled = false;   // the jump pull has reached a notch, so its release is a jump
    int _pullNotch = 0;     // notches of tension the current pull has sounded
    bool _musicLowered = false;
};

}  // namespace Zelbo
