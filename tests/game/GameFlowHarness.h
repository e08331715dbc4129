#pragma once
// A runtime over the game's own assets (the fixture levels) that records every signal fired, with a
// few short-hands for the game flow's services.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/di/SignalHub.h"
#include "engine/platform/FileIO.h"
#include "engine/scene/Runtime.h"
#include "framework/GameInitializer.h"
#include "game/GameConfig.h"
#include "game/LevelManager.h"
#include "game/StorageManager.h"
#include "support/Fixtures.h"

namespace GameFlowTest {

/// The game's assets with levels 1 and 3 starting by themselves (the shipped levels wait for the first
/// press), a splash clip of 0.1 s and the build cut to the three dash levels, made once per test
/// process: the flow's own tests play the cycle without the start screen, at the pace their scripts
/// were written for, over levels that those scripts play.
inline std::string AutoStartAssets() {
    static const std::string path = [] {
        static TempDir dir;
        const auto assets = dir.path / "assets";
        std::filesystem::copy(ZELBO_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
        for (const char* level : {"1", "3"}) {
            const auto file = assets / "Scenes" / (std::string(level) + ".json");
            std::string text = *Engine::ReadWholeFile(file);
            const std::string off = "\"autoStart\": false", on = "\"autoStart\": true";
            const size_t at = text.find(off);
            if (at != std::string::npos) text.replace(at, off.size(), on);
            Engine::WriteFileAtomically(file, text);
        }
        // The cycle runs over the three dash levels alone, whatever other levels the build lists.
        Engine::WriteFileAtomically(assets / "build.json",
                                    R"({"scenes": ["Splash", "1", "2", "3", "Main", "UI"]})");
        const auto configFile = assets / "Config" / "GameConfig.json";
        nlohmann::json config = nlohmann::json::parse(*Engine::ReadWholeFile(configFile));
        config["gameSettings"]["totalLevels"] = 3;
        config["gameSettings"]["repeatFrom"] = 2;
        Engine::WriteFileAtomically(configFile, config.dump(1));
        const auto splash = assets / "Scenes" / "Splash.json";
        std::string text = *Engine::ReadWholeFile(splash);
        const std::string shipped = "\"length\": 1.6", quick = "\"length\": 0.1";
        if (const size_t at = text.find(shipped); at != std::string::npos)
            text.replace(at, shipped.size(), quick);
        Engine::WriteFileAtomically(splash, text);
        return assets.string();
    }();
    return path;
}

struct GameRun : Fixture::Harness {
    std::vector<std::string> fired;
    int observer;

    explicit GameRun(const std::string& assets = AutoStartAssets()) : Fixture::Harness(assets) {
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
