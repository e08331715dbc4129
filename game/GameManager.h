#pragma once
// The game's bookkeeper beside the level manager: frame rate and time scale, the level's score reset
// on load, the score credited to the stored coins on a win, and level start, win and fail reported to
// the analytics facade. One per level scene.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Tovik {
class AnalyticsManager;
}

namespace Zelbo {

struct GameConfig;
class StorageManager;
struct LevelLoadSignal;
struct LevelStartSignal;
struct LevelCompleteSignal;
struct LevelFailSignal;

class GameManager : public Engine::SceneComponent {
public:
    static void Describe(Engine::TypeBuilder<GameManager>& t);
    void Construct(Engine::SignalHub* signalBus, Tovik::AnalyticsManager* analyticsManager,
                   StorageManager* storageManager, Zelbo::GameConfig* gameConfig);

    const Zelbo::GameConfig* GameConfig() const { return _gameConfig; }

    void Awake() override;

    void LevelLoaded(const LevelLoadSignal& signal);
    void LevelStarted(const LevelStartSignal& signal);
    void LevelComplete(const LevelCompleteSignal& signal);
    void LevelFail(const LevelFailSignal& signal);

private:
    Engine::SignalHub* _signalBus = nullptr;
    Tovik::AnalyticsManager* _analyticsManager = nullptr;
    StorageManager* _storageManager = nullptr;
    Zelbo::GameConfig* _gameConfig = nullptr;
    int _runningLevel = 0;
};

}  // namespace Zelbo
