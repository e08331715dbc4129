/*
 * Passes a haptic pulse on to the platform service when both the configuration and the device
 * permit it.
 */
#include "game/HapticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/GameConfig.h"

namespace Zelbo {

void HapticsManager::Describe(Engine::TypeBuilder<HapticsManager>& t) {
    t.Inject("_gameConfig", &HapticsManager::_gameConfig, "", true);
}

void HapticsManager::PlayHaptic(HapticKind hapticType) {
    // Without a configuration the request is dropped with a warning, not played.
    if (!_gameConfig) {
        Engine::Log::Warning("GameConfig is null");
        return;
    }
    if (_gameConfig->gameSettings.haptics && Engine::HapticsService::Supported())
        Engine::HapticsService::Play(hapticType);
}

ZELBO_TYPE(HapticsManager, "HapticsManager");

}  // namespace Zelbo
