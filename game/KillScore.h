#pragma once
// Scores the level's kills: every kill adds scorePerKill to the current score, so that a won dash level
// credits its kills to the stored coins (the dash levels give 10 a kill: one flying coin each). Sits before the enemies
// controller so that the score is in place when the last kill completes the level.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "game/GameSignals.h"

namespace Zelbo {

class StorageManager;

class KillScore : public Engine::SceneComponent {
public:
    int scorePerKill = 1;
    static void Describe(Engine::TypeBuilder<KillScore>& t);
    void Kill(const GameSignals::KillSignal& killSignal);

private:
    StorageManager* _storageManager = nullptr;  // injected
};

}  // namespace Zelbo
