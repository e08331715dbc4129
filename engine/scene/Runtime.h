#pragma once
// The frame loop: input, scene changes, fixed steps, frame phases, timed work, after-update, modules,
// removal of what was destroyed. The same loop runs in the window and headless.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/core/World.h"
#include "engine/di/DependencyContainer.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

struct RuntimeOptions {
    std::filesystem::path assets = "assets";
    std::filesystem::path dataDir;  // empty: the default data folder
    std::optional<uint64_t> seed;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    /// Fills the project-wide container (assets/project.json) and requests the first scene (a name or a
    /// build index). False, with the error logged, when the project or the scene cannot be set up.
    bool Start(const std::string& firstScene);
    /// Runs one frame of `realDelta` seconds.
    void Frame(double realDelta, InputSource* input);
    /// Tells every component that the application pauses or resumes, and the platform services.
    void SetPaused(bool paused);
    /// Ends the run: quit notices, then the stores are written.
    void Shutdown();
    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }

    World& GetWorld() { return *world_; }
    SceneManager& Scenes() { return *scenes_; }
    DependencyContainer& Project() { return *project_; }
    PreferenceStore& Prefs() { return *prefs_; }
    int FramesRun() const { return frames_; }
    bool Paused() const { return paused_; }
    template <class T>
    T* FindModule() const {
        for (const auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }
    /// Hooks of the app around the frame (report, rendering).
    std::vector<std::function<void(bool paused)>> pauseListeners;

private:
    /// Fills the project-wide container from assets/project.json (installers, then the context template).
    void LoadProject();
    /// Runs the installers listed in project.json (`file`) into the project-wide container.
    void InstallProject(const std::string& file, const nlohmann::json& list);
    void FixedSteps();

    RuntimeOptions options_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<World> world_;
    std::unique_ptr<DependencyContainer> project_;
    std::vector<std::shared_ptr<void>> projectRecords_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<RuntimeModule>> modules_;
    std::vector<InputEvent> events_;
    int frames_ = 0;
    bool quit_ = false;
    bool paused_ = false;
    bool shutDown_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace Engine
