/*
 * Carries out scene loads and unloads, which callers queue and ProcessRequests works off later. A
 * load has two steps: BuildRequest adds the scene and builds its objects, then Activate makes its
 * container, runs the installers, injects and starts it; an operation may hold a load between the
 * two. A scene's container has the project container as parent, and Unload disposes it before the
 * scene's objects go. Failed loads are logged and end with a failed operation.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/di/Installer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {
namespace {
// The newest manager. Each one remembers its predecessor and restores it when destroyed, so nested
// managers have to end in reverse order.
SceneManager* g_manager = nullptr;

// Parents come before children, and this is the order in which installers run.
void CollectInstallers(SceneObject* o, std::vector<SceneInstaller*>& out) {
    for (const auto& c : o->Components())
        if (auto* i = dynamic_cast<SceneInstaller*>(c.get())) out.push_back(i);
    for (const auto& child : o->Children()) CollectInstallers(child.get(), out);
}
}  // namespace

SceneManager::SceneManager(World& world, DependencyContainer& project)
    : world_(world), project_(project), previous_(g_manager) {
    g_manager = this;
}

// Unload changes the world's list of scenes, so the walk goes over a copy.
SceneManager::~SceneManager() {
    // Scenes go before their containers.
    for (auto& s : std::vector<Scene*>([&] {
             std::vector<Scene*> v;
             for (const auto& sc : world_.Scenes())
                 if (sc.get() != &world_.KeptScene()) v.push_back(sc.get());
             return v;
         }()))
        Unload(*s);
    g_manager = previous_;
}

SceneManager& SceneManager::Current() { return *g_manager; }
bool SceneManager::Exists() { return g_manager != nullptr; }

std::shared_ptr<AsyncOperation> SceneManager::Queue(const std::string& name, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    requests_.push_back(Request{false, name, mode, op, nullptr});
    return op;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { Queue(name, mode); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { LoadSceneAsync(buildIndex, mode); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Queue(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const std::string name = build_.NameAt(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list (" +
                   std::to_string(build_.Count()) + " scenes)");
        auto op = std::make_shared<AsyncOperation>();
        Complete(*op, true);
        ++loadErrors_;
        return op;
    }
    return Queue(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    requests_.push_back(Request{true, name, LoadSceneMode::Additive, op, nullptr});
    return op;
}

Scene* SceneManager::GetActiveScene() const { return active_; }

bool SceneManager::IsSceneLoaded(const std::string& name) const { return GetSceneByName(name) != nullptr; }

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& s : world_.Scenes())
        if (s->IsLoaded() && s->Name() == name && s.get() != &world_.KeptScene()) return s.get();
    return nullptr;
}

// Null for a scene that is built but not yet activated, as Activate creates the container.
DependencyContainer* SceneManager::ContainerOf(const Scene* scene) const {
    if (scene == &world_.KeptScene()) return &project_;
    auto it = containers_.find(scene);
    return it == containers_.end() ? nullptr : it->second.get();
}

void SceneManager::ForEachContainer(const std::function<void(DependencyContainer&)>& f) {
    f(project_);
    for (auto& [scene, c] : containers_)
        if (scene->IsLoaded()) f(*c);
}

// The state is set before the callback runs, so that it sees a finished operation. Moving the
// callback out first lets it assign a new one without destroying the function being run.
void SceneManager::Complete(AsyncOperation& op, bool failed) {
    op.done_ = true;
    op.failed_ = failed;
    op.progress_ = 1;
    if (op.completed) {
        auto cb = std::move(op.completed);
        cb();
    }
}

bool SceneManager::BuildRequest(Request& r) {
    // A scene outside the build list still loads if its file exists, with a negative build index.
    if (build_.IndexOf(r.name) < 0 && !Resources::Exists("Scenes/" + r.name)) {
        Log::Error("Scene '" + r.name + "' couldn't be loaded because it is not in the build list");
        return false;
    }
    Scene& scene = world_.AddScene(r.name, build_.IndexOf(r.name), "Scenes/" + r.name);
    try {
        const auto doc = Resources::LoadJson("Scenes/" + r.name);
        SceneLoader::BuildScene(scene, *doc, Resources::DisplayName(Resources::FileOf("Scenes/" + r.name)));
    } catch (const std::exception& e) {
        Log::Error(e.what());
        world_.UnloadScene(scene);
        return false;
    }
    r.built = &scene;
    r.op->progress_ = 0.9f;
    return true;
}

void SceneManager::Activate(Request& r) {
    Scene& scene = *r.built;
    if (r.mode == LoadSceneMode::Single) {
        std::vector<Scene*> old;
        for (const auto& s : world_.Scenes())
            if (s.get() != &scene && s.get() != &world_.KeptScene() && s->IsLoaded()) old.push_back(s.get());
        for (Scene* s : old) Unload(*s);
    }
    auto container = std::make_unique<DependencyContainer>(&project_, &scene);
    DependencyContainer& c = *container;
    // Stored before the installers run, so that Unload finds the container and disposes it when
    // one of them fails.
    containers_[&scene] = std::move(container);
    scene.SetInjector(&c);
    try {
        std::vector<SceneInstaller*> installers;
        for (const auto& root : scene.Roots()) CollectInstallers(root.get(), installers);
        for (SceneInstaller* i : installers) {
            // Injected just before its own InstallBindings, so an installer can use what earlier
            // ones bound.
            c.InjectComponent(*i);
            World::SafeCall(i, "InstallBindings", [&] { i->InstallBindings(c); });
        }
        // Waits for the last installer, so what is injected here can use the bindings of all of
        // them.
        c.InjectQueued();
        world_.ActivateScene(scene);
    } catch (const InjectionError& e) {
        // Like bad scene data: the scene does not load.
        Log::Error(Resources::DisplayName(Resources::FileOf(scene.Path())) + ": " + e.what());
        Unload(scene);
        ++loadErrors_;
        Complete(*r.op, true);
        return;
    }
    c.Initialize();
    // An additive scene becomes active only when there is no active one.
    if (r.mode == LoadSceneMode::Single || !active_) active_ = &scene;
    // Bounded, so that a session of thousands of loads does not grow with it.
    if (history_.size() == kHistoryKept) history_.erase(history_.begin());
    history_.push_back(scene.Name());
    Complete(*r.op, false);
    if (onSceneLoaded) onSceneLoaded(scene);
}

// Order matters: the container leaves the map first, is disposed while the scene's objects still
// exist, and is freed after UnloadScene, because the scene was given a pointer to it as injector.
void SceneManager::Unload(Scene& scene) {
    if (active_ == &scene) active_ = nullptr;
    auto it = containers_.find(&scene);
    std::unique_ptr<DependencyContainer> container;
    if (it != containers_.end()) {
        container = std::move(it->second);
        containers_.erase(it);
    }
    if (container) container->Dispose();
    world_.UnloadScene(scene);
    container.reset();
    // If the active scene went, the first loaded one left takes over; with none left it stays
    // null.
    if (!active_) {
        for (const auto& s : world_.Scenes())
            if (s->IsLoaded() && s.get() != &world_.KeptScene()) {
                active_ = s.get();
                break;
            }
    }
}

void SceneManager::ProcessRequests() {
    std::vector<Request> requests;
    // Callbacks and installers may queue more requests while this runs; the swap leaves those for
    // the next call and keeps the loop's list unchanged.
    requests.swap(requests_);
    std::vector<Request> held;
    for (Request& r : requests) {
        if (r.unload) {
            Scene* s = GetSceneByName(r.name);
            if (s) Unload(*s);
            else Log::Warning("Scene '" + r.name + "' cannot be unloaded because it is not loaded");
            Complete(*r.op, s == nullptr);
            continue;
        }
        // A held request comes back with `built` set and is not built twice.
        if (!r.built && !BuildRequest(r)) {
            ++loadErrors_;
            Complete(*r.op, true);
            continue;
        }
        // Later requests overtake a held one: with A held, a load of B behind it can be activated
        // in this same pass.
        if (!r.op->allowSceneActivation) {
            held.push_back(std::move(r));
            continue;
        }
        Activate(r);
    }
    // Held loads wait for their activation; requests made meanwhile come after them.
    for (auto& r : requests_) held.push_back(std::move(r));
    requests_ = std::move(held);
}

}  // namespace Engine
