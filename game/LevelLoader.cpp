/*
 * Turns level numbers into scene build indices and, on LevelLoadNextSignal, advances the stored
 * level and loads its scene. Construct has to run before Start, which already reads the storage.
 * Start keeps a copy of the stored level for GetSceneIndexToLoad, whereas LevelComplete reads the
 * storage afresh.
 */
#include "game/LevelLoader.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneManager.h"
#include "game/GameConfig.h"
#include "game/LevelSignals.h"
#include "game/StorageManager.h"

namespace Tovik {

void LevelLoader::Describe(Engine::TypeBuilder<LevelLoader>& t) {
    t.Construct(&LevelLoader::Construct);
    t.Listen<Zelbo::LevelLoadNextSignal, &LevelLoader::LevelComplete>();
}

void LevelLoader::Construct(Zelbo::GameConfig* gameConfig, Zelbo::StorageManager* storageManager) {
    _gameConfig = gameConfig;
    m_storageManager = storageManager;
}

void LevelLoader::Start() {
    m_currentLevel = m_storageManager->CurrentLevel();
}

void LevelLoader::LevelComplete(const Zelbo::LevelLoadNextSignal&) {
    // LevelManager::LoadNext listens to the same signal with the opposite test, so only one of the
    // two advances the level.
    if (!_gameConfig->gameSettings.loadLevelsAutomatically) return;
    // The stored number goes on growing past totalLevels; only the scene index is folded back.
    m_storageManager->SetCurrentLevel(Engine::SaturatedAdd(m_storageManager->CurrentLevel(), 1));
    LoadNextLevel(m_storageManager->CurrentLevel());
}

void LevelLoader::LoadNextLevel(int levelToLoad) {
    const int index = GetRefinedLevelToLoad(levelToLoad);
    if (_gameConfig->gameSettings.loadLevelsAutomatically)
        Engine::SceneManager::Current().LoadScene(index, Engine::LoadSceneMode::Single);
}

int LevelLoader::GetSceneIndexToLoad() const {
    return GetRefinedLevelToLoad(m_currentLevel);
}

int LevelLoader::GetRefinedLevelToLoad(int levelToLoad) const {
    const auto& settings = _gameConfig->gameSettings;
    // A level number below 1 (impossible once stored progress is checked) serves level 1, never the splash.
    if (levelToLoad <= settings.totalLevels) return std::max(1, levelToLoad);
    // A repeat range outside 1..totalLevels (warned of at load) is held inside it.
    const int last = std::max(1, settings.totalLevels);
    // Keeping last at 1 or more gives clamp a valid range. With totalLevels 20, a repeatFrom of 5
    // stays 5 and one of 30 becomes 20.
    const int first = std::clamp(settings.repeatFrom, 1, last);
    // The upper bound is exclusive, hence the + 1: for 5 and 20, level 21 draws an index from 5 to
    // 20. Each call draws again.
    return Engine::Random::Range(first, last + 1);
}

ZELBO_COMPONENT(LevelLoader, "LevelLoader");

}  // namespace Tovik
