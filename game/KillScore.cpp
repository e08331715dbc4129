/*
 * Adds scorePerKill to the stored current score on each KillSignal.
 */
#include "game/KillScore.h"

#include "game/StorageManager.h"

namespace Zelbo {

void KillScore::Describe(Engine::TypeBuilder<KillScore>& t) {
    t.Field("scorePerKill", &KillScore::scorePerKill);
    t.Inject("_storageManager", &KillScore::_storageManager);
    t.Listen<GameSignals::KillSignal, &KillScore::Kill>();
}

void KillScore::Kill(const GameSignals::KillSignal&) {
    // The total lives in StorageManager alone; with a score of 30 and scorePerKill 10 it becomes
    // 40.
    _storageManager->SetCurrentScore(_storageManager->CurrentScore() + scorePerKill);
}

ZELBO_COMPONENT(KillScore, "KillScore");

}  // namespace Zelbo
