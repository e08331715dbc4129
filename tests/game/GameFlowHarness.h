#pragma once
// A runtime over the game's own assets (the fixture levels) that records every signal fired, with a
// few short-hands for the game flow's services.
#include <string>
#include <vector>

#include "engine/di/SignalHub.h"
#include "engine/scene/Runtime.h"
#include "framework/GameInitializer.h"
#include "game/GameConfig.h"
#include "game/LevelManager.h"
#include "game/StorageManager.h"
#include "support/Fixtures.h"

namespace GameFlowTest {

struct GameRun : Fixture::Harness {
    std::vector<std::string> fired;
    int observer;

    explicit GameRun(const std::string& assets = ZELBO_SOURCE_ASSETS) : Fixture::Harness(assets) {
        // The splash scene's start-up builds the framework's services once per process: each run starts
        // with none, as a fresh process would.
        GameInitializer::ResetForTests();
        observer = Engine::SignalHub::AddObserver(
            [this](const Engine::TypeInfo& type, const void*) { fired.push_back(type.name); });
    }
    ~GameRun() { Engine::SignalHub::RemoveObserver(observer); }

    /// Fills the project-wide container and requests the first scene; false when that fails.
    bool Start(const std::string& scene) { return runtime->Start(scene); }
    Zelbo::GameConfig& Config() { return *runtime->Project().Resolve<Zelbo::GameConfig>(); }
    Zelbo::StorageManager& Storage() { return *runtime->Project().Resolve<Zelbo::StorageManager>(); }
    Engine::SignalHub& Hub() { return *runtime->Project().Hub(); }
    Zelbo::LevelManager* Level() { return runtime->GetWorld().FindComponent<Zelbo::LevelManager>(); }
    std::string ActiveScene() {
        Engine::Scene* s = runtime->Scenes().GetActiveScene();
        return s ? s->Name() : "";
    }
    int Count(const std::string& signal) const {
        int n = 0;
        for (const auto& s : fired) n += s == signal;
        return n;
    }
    /// The fired signals whose names are in `only`, in order.
    std::vector<std::string> Only(const std::vector<std::string>& only) const {
        std::vector<std::string> out;
        for (const auto& s : fired)
            for (const auto& o : only)
                if (s == o) out.push_back(s);
        return out;
    }
};

inline const std::vector<std::string> kLevelSignals = {"LevelLoadSignal",     "LevelStartSignal",
                                                       "LevelCompleteSignal", "LevelFailSignal",
                                                       "LevelLoadNextSignal", "LevelLoadSameSignal"};

}  // namespace GameFlowTest
