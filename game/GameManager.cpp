/*
 * Keeps score, coins and analytics in step with the level signals. A load clears the score, a
 * start notes the level number in _runningLevel, and a win or a fail reports that number.
 * Construct has to run before Awake and before any signal, because the stored pointers are used
 * unchecked.
 */
#include "game/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "game/AnalyticsManager.h"
#include "game/GameConfig.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"
#include "game/StorageManager.h"

namespace Zelbo {

void GameManager::Describe(Engine::TypeBuilder<GameManager>& t) {
    t.Construct(&GameManager::Construct);
    t.Listen<LevelLoadSignal, &GameManager::LevelLoaded>();
    t.Listen<LevelStartSignal, &GameManager::LevelStarted>();
    t.Listen<LevelCompleteSignal, &GameManager::LevelComplete>();
    t.Listen<LevelFailSignal, &GameManager::LevelFail>();
}

void GameManager::Construct(Engine::SignalHub* signalBus, Tovik::AnalyticsManager* analyticsManager,
                            StorageManager* storageManager, Zelbo::GameConfig* gameConfig) {
    _signalBus = signalBus;
    _analyticsManager = analyticsManager;
    _storageManager = storageManager;
    _gameConfig = gameConfig;
}

void GameManager::Awake() {
    Engine::Time::SetTargetFrameRate(60);
    // The time scale is global, so slow motion left over from an earlier scene would otherwise
    // carry into this one.
    Engine::Time::SetTimeScale(1);
    _analyticsManager->Initialize();
}

void GameManager::LevelLoaded(const LevelLoadSignal&) {
    Engine::Log::Info("GameManager: Level Loaded");
    // Zeroed before the refresh is fired, so listeners that read the score see 0. FeedbackManager
    // counts this refresh as well and drops it, as it falls in the loading frame.
    _storageManager->SetCurrentScore(0);
    _signalBus->Fire(CurrencyUpdateSignal{});
}

void GameManager::LevelStarted(const LevelStartSignal&) {
    Engine::Log::Info("GameManager: Level Started");
    // The number is kept so that win and fail report the level that was started, even if the
    // stored current level has moved on by then.
    _runningLevel = _storageManager->CurrentLevel();
    _analyticsManager->LevelStarted(_runningLevel);
}

// A balance of 2147483600 plus a score of 100 stays at 2147483647. The score is not cleared here
// but on the next load, so the sum relies on one win signal per load.
void GameManager::LevelComplete(const LevelCompleteSignal&) {
    Engine::Log::Info("GameManager: Level Complete");
    // Saturated: a balance near the int limit must not wrap round to a negative one.
    _storageManager->SetCurrency(
        Engine::SaturatedAdd(_storageManager->Currency(), _storageManager->CurrentScore()));
    _analyticsManager->LevelComplete(_runningLevel);
}

void GameManager::LevelFail(const LevelFailSignal&) {
    Engine::Log::Info("GameManager: Level Fail");
    _analyticsManager->LevelFail(_runningLevel);
}

ZELBO_COMPONENT(GameManager, "GameManager");

}  // namespace Zelbo
