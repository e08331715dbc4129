#pragma once
// Loads scenes by name or build index, replacing all scenes or beside them, synchronously (at the
// start of the next frame) or asynchronously with held-back activation; unloads; the active scene.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/di/DependencyContainer.h"
#include "engine/scene/BuildList.h"

namespace Engine {

class World;

enum class LoadSceneMode { Single, Additive };

/// The progress of an asynchronous load or unload.
class AsyncOperation {
public:
    bool IsDone() const { return done_; }
    /// 0 until the scene is built, 0.9 while its activation is held back, 1 when done.
    float Progress() const { return progress_; }
    bool Failed() const { return failed_; }
    /// While false, a built scene waits before it is activated.
    bool allowSceneActivation = true;
    /// Called once when the operation completes.
    std::function<void()> completed;

private:
    friend class SceneManager;
    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0;
};

class SceneManager {
public:
    SceneManager(World& world, DependencyContainer& project);
    ~SceneManager();

    static SceneManager& Current();
    static bool Exists();

    BuildList& Build() { return build_; }

    /// Takes effect at the start of the next frame (after the current frame).
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    Scene* GetActiveScene() const;
    void SetActiveScene(Scene* scene) { active_ = scene; }
    bool IsSceneLoaded(const std::string& name) const;
    Scene* GetSceneByName(const std::string& name) const;
    /// The container of a loaded scene (the project container for the kept scene).
    DependencyContainer* ContainerOf(const Scene* scene) const;
    void ForEachContainer(const std::function<void(DependencyContainer&)>& f);

    /// Carries out the requests made since the last call (step 2 of the frame).
    void ProcessRequests();
    /// Names of the scenes activated so far (the latest kHistoryKept), in order.
    const std::vector<std::string>& History() const { return history_; }
    static constexpr size_t kHistoryKept = 1000;
    int LoadErrors() const { return loadErrors_; }

    /// Called after a scene has been activated.
    std::function<void(Scene&)> onSceneLoaded;

private:
    struct Request {
        bool unload = false;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> op;
        Scene* built = nullptr;
    };
    std::shared_ptr<AsyncOperation> Queue(const std::string& name, LoadSceneMode mode);
    bool BuildRequest(Request& r);
    void Activate(Request& r);
    void Unload(Scene& scene);
    void Complete(AsyncOperation& op, bool failed);

    World& world_;
    DependencyContainer& project_;
    BuildList build_;
    std::vector<Request> requests_;
    std::map<const Scene*, std::unique_ptr<DependencyContainer>> containers_;
    Scene* active_ = nullptr;
    std::vector<std::string> history_;
    int loadErrors_ = 0;
    SceneManager* previous_ = nullptr;
};

}  // namespace Engine
