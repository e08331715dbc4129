/*
 * Holds a scene's root objects: takes them in, hands them out and finds them by path. The scene
 * owns its roots and each object owns its children, so the raw pointers returned here only borrow.
 * An object is linked and given its scene before it is activated, because activation reads that
 * scene and runs component phases.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/StructureVersion.h"
#include "engine/core/World.h"

namespace Engine {

Scene::Scene(std::string name, int buildIndex, std::string path)
    : name_(std::move(name)), buildIndex_(buildIndex), path_(std::move(path)) {}

Scene::~Scene() = default;

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        parent->children_.push_back(std::move(object));
        StructureVersion::Bump(raw);
        raw->PropagateActivation(parent->activeInHierarchy_);
    } else {
        AddRoot(std::move(object));
    }
    return raw;
}

SceneObject* Scene::AddRoot(std::unique_ptr<SceneObject> object) {
    SceneObject* raw = object.get();
    raw->parent_ = nullptr;
    raw->SetSceneRecursive(this);
    roots_.push_back(std::move(object));
    raw->MarkTransformDirty();
    raw->PropagateActivation(loaded_);
    return raw;
}

// Passes ownership to the caller and leaves the object's scene_ and active flags as they were;
// null when the object is not a root here.
std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> taken = std::move(*it);
    roots_.erase(it);
    return taken;
}

SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view root = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->IsDestroyed() || r->Name() != root) continue;
        if (slash == std::string_view::npos) return r.get();
        // A miss below one root does not end the search: with two roots named "Level",
        // "Level/Hero" may still come from the second.
        if (SceneObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace Engine
