#pragma once
// A scene: the root objects of one loaded file (or the scene of objects kept across loads).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Engine {

class SceneComponent;

/// Supplies a scene's components with their collaborators (the scene's dependency container).
class Injector {
public:
    virtual ~Injector() = default;
    /// Fills the component's injected fields; throws when a required one finds nothing.
    virtual void InjectComponent(SceneComponent& component) = 0;
    /// Subscribes (or unsubscribes) the listeners the component's type declares, on the context's hub.
    virtual void SetListening(SceneComponent& component, bool listening) = 0;
};

class Scene {
public:
    Scene(std::string name, int buildIndex, std::string path);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    const std::string& Path() const { return path_; }
    /// True once activated (its objects live and run) and until it is unloaded.
    bool IsLoaded() const { return loaded_; }

    /// Creates an object at the root (or under `parent`); it is active at once in a loaded scene.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Takes ownership of a built object tree as a root.
    SceneObject* AddRoot(std::unique_ptr<SceneObject> object);
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    /// Finds an object by its path of names from the root ("Level/Hero/Arrow").
    SceneObject* Find(std::string_view path) const;

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (const auto& r : roots_)
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& r : roots_) {
            auto part = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    Injector* GetInjector() const { return injector_; }
    void SetInjector(Injector* injector) { injector_ = injector; }

private:
    friend class SceneObject;
    friend class World;
    std::unique_ptr<SceneObject> TakeRoot(SceneObject* object);

    std::string name_;
    int buildIndex_;
    std::string path_;
    bool loaded_ = false;
    Injector* injector_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace Engine
