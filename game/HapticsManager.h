#pragma once
// The game's one gate to haptic pulses: a pulse is played only when the configuration allows haptics
// and the device supports them. Created once by the game installer and shared.
#include "engine/core/TypeInfo.h"
#include "engine/platform/HapticsService.h"

namespace Zelbo {

struct GameConfig;
using HapticKind = Engine::HapticKind;

class HapticsManager {
public:
    static void Describe(Engine::TypeBuilder<HapticsManager>& t);
    void PlayHaptic(HapticKind hapticType);

private:
    GameConfig* _gameConfig = nullptr;  // injected
};

}  // namespace Zelbo
