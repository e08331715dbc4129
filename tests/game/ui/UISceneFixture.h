/*
 * Gives a UI test its own edited copy of the assets and a harness that plays it. Boot comes first:
 * it copies the assets, rewrites three level scenes and the configuration, creates the harness,
 * registers a signal observer and starts scene 1, then steps frames until the UI scene is loaded.
 * From then on the observer appends to the fired list, which Count searches, while Tap and
 * RunUntil advance the same harness. Files a test adds itself go in between CopyAssets and Boot.
 */
#pragma once
// The shipped assets copied aside with level scenes that wait for their start (and, when asked, take the
// pull-release input), run in-process at 1/60 s per frame; finds the UI scene's pieces and records the
// signals fired.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/di/SignalHub.h"
#include "engine/input/ScriptedInput.h"
#include "support/Fixtures.h"
#include "support/TempDir.h"

namespace UITest {

struct Fired {
    int frame;
    std::string signal;
};

inline nlohmann::json ReadJson(const std::filesystem::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}
// The temporary stream closes at the end of the statement, so the file is complete before anything
// reads it.
inline void WriteJson(const std::filesystem::path& p, const nlohmann::json& j) {
    std::ofstream(p) << j.dump(1);
}

struct Options {
    bool pullReleaseInput = false;
    float showWinUIAfter = 0.5f;
    float showLoseUIAfter = 2.0f;
    /// Further changes to the copied configuration record.
    std::function<void(nlohmann::json&)> editConfig;
};

class UIScene : public ::testing::Test {
protected:
    // Declared before the harness and so destroyed after it: the directory outlives the runtime
    // that was started on it.
    TempDir assets;
    std::unique_ptr<Fixture::Harness> h;
    std::vector<Fired> fired;
    // Stays -1 until Boot registers the observer, which tells TearDown whether there is one to
    // remove.
    int observer = -1;
    bool copied_ = false;

    void Boot(const Options& o = {}) {
        CopyAssets();
        for (const char* level : {"1", "2", "3"}) {
            const auto file = assets.path / "Scenes" / (std::string(level) + ".json");
            nlohmann::json scene = ReadJson(file);
            bool hasInput = false;
            // Points into the scene's JSON tree. The walk adds no elements, so the pointer still
            // holds when a component is appended afterwards.
            nlohmann::json* manager = nullptr;
            // A std::function, because the lambda has to call itself by name to descend into
            // children.
            std::function<void(nlohmann::json&)> visit = [&](nlohmann::json& object) {
                if (object.contains("components"))
                    for (auto& c : object["components"]) {
                        if (c["type"] == "LevelManager") {
                            c["autoStart"] = false;
                            manager = &object;
                        }
                        if (c["type"] == "PullReleaseInputInstaller") hasInput = true;
                    }
                if (object.contains("children"))
                    for (auto& child : object["children"]) visit(child);
            };
            for (auto& root : scene["objects"]) visit(root);
            ASSERT_NE(manager, nullptr) << file;
            // A level that already has the installer is left alone, so it never gets a second one.
            if (o.pullReleaseInput && !hasInput)
                (*manager)["components"].push_back({{"type", "PullReleaseInputInstaller"}});
            WriteJson(file, scene);
        }
        const auto config = assets.path / "Config" / "GameConfig.json";
        nlohmann::json c = ReadJson(config);
        c["gameSettings"]["haptics"] = true;
        c["visualSettings"]["showWinUIAfter"] = o.showWinUIAfter;
        c["visualSettings"]["showLoseUIAfter"] = o.showLoseUIAfter;
        // Runs after the fixture's own settings, so a test's edits win.
        if (o.editConfig) o.editConfig(c);
        WriteJson(config, c);

        h = std::make_unique<Fixture::Harness>(assets.path.string());
        // Registered before Start, so signals fired while the first scene loads are recorded too.
        // The lambda holds this, hence its removal in TearDown.
        observer = Engine::SignalHub::AddObserver([this](const Engine::TypeInfo& t, const void*) {
            fired.push_back({Engine::Time::FrameCount(), t.name});
        });
        ASSERT_TRUE(h->runtime->Start("1"));
        for (int i = 0; i < 10 && !UI(); ++i) h->Frames(1);
        ASSERT_NE(UI(), nullptr) << "the UI scene did not load beside the level";
        h->Frames(2);
    }
    /// Copies the shipped assets aside (once), so a test can add files before Boot.
    void CopyAssets() {
        // Boot calls this again after a test has done so; a second copy would fail on the files
        // already there.
        if (copied_) return;
        std::filesystem::copy(ZELBO_SOURCE_ASSETS, assets.path, std::filesystem::copy_options::recursive);
        copied_ = true;
    }
    void TearDown() override {
        if (observer >= 0) Engine::SignalHub::RemoveObserver(observer);
    }

    Engine::Scene* SceneNamed(const std::string& name) const {
        // A scene still loading counts as absent, so callers can poll for nullptr to end.
        for (const auto& s : Engine::World::Current().Scenes())
            if (s->Name() == name && s->IsLoaded()) return s.get();
        return nullptr;
    }
    Engine::Scene* UI() const { return SceneNamed("UI"); }
    Engine::SceneObject* Find(const std::string& path) const {
        Engine::Scene* ui = UI();
        return ui ? ui->Find(path) : nullptr;
    }
    template <class T>
    T* Get(const std::string& path) const {
        Engine::SceneObject* o = Find(path);
        // A wrong path fails the test with its name, but the caller still gets nullptr.
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }
    int Count(const std::string& signal, int fromFrame = 0) const {
        int n = 0;
        for (const auto& f : fired)
            if (f.signal == signal && f.frame >= fromFrame) ++n;
        return n;
    }
    /// A press and a release at a screen point, in the next two frames.
    void Tap(float x, float y) {
        // Script frames are absolute. At frame 40 the press comes at 41 and the release at 42; the
        // three frames stepped below run to 43.
        const int f = Engine::Time::FrameCount() + 1;
        nlohmann::json script = {{"events",
                                  {{{"at", f}, {"pointer", "down"}, {"x", x}, {"y", y}},
                                   {{"at", f + 1}, {"pointer", "up"}, {"x", x}, {"y", y}}}}};
        h->input = std::make_unique<Engine::ScriptedInput>(Engine::ParseInputScript(script, "tap"));
        h->Frames(3);
    }
    /// Runs frames until the condition holds (at most `limit` frames); the frames it took.
    template <class F>
    int RunUntil(F condition, int limit = 600) {
        // The condition is tested before each step, so 0 means it held already. A result equal to
        // the limit can mean it never did.
        int n = 0;
        while (!condition() && n < limit) {
            h->Frames(1);
            ++n;
        }
        return n;
    }
};

}  // namespace UITest
