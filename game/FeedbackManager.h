#pragma once
// Turns the level's game signals into what the player sees and feels: particle bursts where things
// happen, authored feedback sequences, haptic pulses through the gate, confetti on a win and a "+1"
// popup over every kill.
#include <memory>

#include "engine/core/FieldCodec.h"
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/platform/FeedbackSequence.h"
#include "engine/render/ParticleSimulation.h"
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

private:
    void Play(const std::shared_ptr<Engine::FeedbackSequence>& sequence);

    Engine::SignalHub* _signalBus = nullptr;
    HapticsManager* _hapticsManager = nullptr;
    GameConfig* _gameConfig = nullptr;
    ConfettiTag* _confettiTag = nullptr;
    Engine::ParticleSystem* _confetti = nullptr;
};

}  // namespace Zelbo
