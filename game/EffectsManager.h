#pragma once
// Plays the extra win effect when the level is won.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Engine {
class ParticleSystem;
}

namespace Zelbo {

class EffectsManager : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::ParticleSystem> winEffects;
    static void Describe(Engine::TypeBuilder<EffectsManager>& t);
    void PlayWinEffects();

private:
};

}  // namespace Zelbo
