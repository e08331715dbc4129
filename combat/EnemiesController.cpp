// Counts the enemies of a level and completes it once all are killed.
#include "combat/EnemiesController.h"

#include "combat/Enemy.h"
#include "engine/core/SceneObject.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"
#include "game/StorageManager.h"

namespace Zelbo {

void EnemiesController::Describe(Engine::TypeBuilder<EnemiesController>& t) {
    t.Inject("_signalBus", &EnemiesController::_signalBus);
    t.Inject("_storageManager", &EnemiesController::_storageManager);
    t.Listen<GameSignals::KillSignal, &EnemiesController::EnemyKill>();
}

void EnemiesController::Awake() {
    _enemies = Object()->GetComponentsInChildren<Enemy>();
    _storageManager->SetTotalEntities(static_cast<int>(_enemies.size()));
}

void EnemiesController::EnemyKill(const GameSignals::KillSignal&) {
    _storageManager->SetCurrentEntity(_storageManager->CurrentEntity() + 1);
    _signalBus->Fire(EntityUpdateSignal{});
    // The HUD's progress bar: the share of the enemies down.
    const int total = _storageManager->TotalEntities();
    _signalBus->Fire(ProgressUpdateSignal{
        total > 0 ? static_cast<float>(_storageManager->CurrentEntity()) / static_cast<float>(total) : 1.0f});
    if (_storageManager->CurrentEntity() >= _storageManager->TotalEntities())
        _signalBus->Fire(LevelCompleteSignal{});
}

ZELBO_COMPONENT(EnemiesController, "EnemiesController");

}  // namespace Zelbo
