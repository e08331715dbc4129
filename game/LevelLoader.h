#pragma once
// Maps level numbers to scene build indices (past the last authored level, a random level of the
// configured range) and, when levels load automatically, loads the next level after a win. Lives on
// the project-wide context object for the whole process.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "framework/ILevelSceneSource.h"

namespace Zelbo {
struct GameConfig;
class StorageManager;
struct LevelLoadNextSignal;
}  // namespace Zelbo

namespace Tovik {

/// Also the splash screen's source of the first level scene.
class LevelLoader : public Engine::SceneComponent, public Norvane::Framework::ILevelSceneSource {
public:
    static void Describe(Engine::TypeBuilder<LevelLoader>& t);
    void Construct(Zelbo::GameConfig* gameConfig, Zelbo::StorageManager* storageManager);

    void Start() override;

    /// Stored level plus one, then the scene of the new level (only when levels load automatically).
    void LevelComplete(const Zelbo::LevelLoadNextSignal& signal);
    void LoadNextLevel(int levelToLoad);
    /// The build index of the level stored when the loader started (the first scene after the splash).
    int GetSceneIndexToLoad() const override;
    /// `levelToLoad` itself up to totalLevels; past it, a random index from repeatFrom to totalLevels.
    int GetRefinedLevelToLoad(int levelToLoad) const;

private:
    Zelbo::GameConfig* _gameConfig = nullptr;
    Zelbo::StorageManager* m_storageManager = nullptr;
    int m_currentLevel = 0;
};

}  // namespace Tovik
