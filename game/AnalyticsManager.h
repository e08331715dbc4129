#pragma once
// The game's one door into the framework's analytics: level start, win and fail become match_start and
// match_complete reports on the framework's event manager. Switched by GameSettings.useAnalytics; when
// it is off nothing is reported and the event manager is never looked up.
#include <memory>

#include "engine/core/TypeInfo.h"

namespace Norvane::Framework {
class IEventManager;
}
namespace Zelbo {
struct GameConfig;
}

namespace Tovik {

/// A plain service of the project-wide container, held and called by GameManager.
class AnalyticsManager {
public:
    static void Describe(Engine::TypeBuilder<AnalyticsManager>& t);

    /// Fetches the event manager from the service locator when analytics is on.
    void Initialize();
    void LevelLoaded(int level = -1);
    void LevelStarted(int level = -1);
    /// The report's score is always 0.
    void LevelComplete(int level = -1, int score = 0);
    void LevelFail(int level = -1, int score = 0);

private:
    void SendLevelEnd(int level, const char* reason);

    Zelbo::GameConfig* _gameConfig = nullptr;  // injected
    std::shared_ptr<Norvane::Framework::IEventManager> _eventManager;
};

}  // namespace Tovik
