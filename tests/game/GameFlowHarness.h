#pragma once
// A runtime over the game's own assets (the fixture levels) that records every signal fired, with a
// few short-hands for the game flow's services.
#include <filesystem>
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
/// press), a splash clip of 0.1 s, and the dash levels 1 to 3 as the only authored levels, made once per
/// test process: the flow's own tests play the cycle without the start screen, at the pace their scripts
/// were written for, whatever levels other mechanics add to the build.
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
        const auto splash = assets / "Scenes" / "Splash.json";
        std::string text = *Engine::ReadWholeFile(splash);
        const std::string shipped = "\"length\": 1.6", quick = "\"length\": 0.1";
        if (const size_t at = text.find(shipped); at != std::string::npos)
            text.replace(at, shipped.size(), quick);
        Engine::WriteFileAtomically(splash, text);
        const auto build = assets / "build.json";
        nlohmann::json list = nlohmann::json::parse(*Engine::ReadWholeFile(build));
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& name : list["scenes"]) {
            const std::string n = name;
            if (n.find_first_not_of("0123456789") != std::string::npos || std::stoi(n) <= 3)
                kept.push_back(n);
        }
        list["scenes"] = kept;
        Engine::WriteFileAtomically(build, list.dump());
        const auto config = assets / "Config" / "GameConfig.json";
        nlohmann::json record = nlohmann::json::parse(*Engine::ReadWholeFile(config));
        record["gameSettings"]["totalLevels"] = 3;
        Engine::WriteFileAtomically(config, record.dump(1));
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
