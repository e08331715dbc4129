/*
 * Plays the win particles when a level is completed. The handler is also described by name, so a
 * DebugMethodKey can call it.
 */
#include "game/EffectsManager.h"

#include "engine/render/ParticleSystem.h"
#include "game/LevelSignals.h"

namespace Zelbo {

void EffectsManager::Describe(Engine::TypeBuilder<EffectsManager>& t) {
    t.Field("winEffects", &EffectsManager::winEffects);
    t.Listen<LevelCompleteSignal, &EffectsManager::PlayWinEffects>();
    t.Method("PlayWinEffects", &EffectsManager::PlayWinEffects);
}

void EffectsManager::PlayWinEffects() {
    // With no particle system set, a win simply plays nothing.
    if (Engine::ParticleSystem* p = winEffects.Get()) p->Play(true);
}

ZELBO_COMPONENT(EffectsManager, "EffectsManager");

}  // namespace Zelbo
