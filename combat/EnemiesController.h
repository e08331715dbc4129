#pragma once
// Counts the enemies below it when created, counts the kills, and completes the level when every
// enemy is down.
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "game/GameSignals.h"

namespace Zelbo {

class Enemy;
class StorageManager;

class EnemiesController : public Engine::SceneComponent {
public:
    static void Describe(Engine::TypeBuilder<EnemiesController>& t);
    void Awake() override;
    void EnemyKill(const GameSignals::KillSignal& killSignal);
    size_t EnemyCount() const { return _enemies.size(); }

private:
    std::vector<Enemy*> _enemies;
    Engine::SignalHub* _signalBus = nullptr;    // injected
    StorageManager* _storageManager = nullptr;  // injected
};

}  // namespace Zelbo
