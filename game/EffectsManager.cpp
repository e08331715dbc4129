#include "game/EffectsManager.h"

#include "engine/render/ParticleSystem.h"
#include "game/LevelSignals.h"

namespace Zelbo {

void EffectsManager::Describe(Engine::TypeBuilder<EffectsManager>& t) {
    t.Field("winEffects", &EffectsManager::winEffects);
    t.Inject("m_signalBus", &EffectsManager::m_signalBus);
    t.Method("PlayWinEffects", &EffectsManager::PlayWinEffects);
}

void EffectsManager::OnEnable() {
    m_signalBus->Subscribe<LevelCompleteSignal>(this, &EffectsManager::PlayWinEffects);
}
void EffectsManager::OnDisable() {
    m_signalBus->Unsubscribe<LevelCompleteSignal>(this, &EffectsManager::PlayWinEffects);
}

void EffectsManager::PlayWinEffects() {
    if (Engine::ParticleSystem* p = winEffects.Get()) p->Play(true);
}

ZELBO_COMPONENT(EffectsManager, "EffectsManager");

}  // namespace Zelbo
