/*
 * Turns a template document or a live object into a detached tree and hands it to PlaceInScene,
 * which attaches, poses, injects and finally activates it. A live object takes the same route as a
 * template, because it is first described as a document. The overloads differ in the source, the
 * target scene and whether a pose is given.
 */
#include "engine/scene/Instantiate.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

// The parent's scene wins, then the scene manager's active scene, then the first loaded scene
// other than the kept one. The kept scene is the last resort, so there is a result even before a
// scene has loaded.
Scene& TargetScene(SceneObject* parent) {
    if (parent && parent->GetScene()) return *parent->GetScene();
    if (SceneManager::Exists())
        if (Scene* active = SceneManager::Current().GetActiveScene()) return *active;
    for (const auto& s : World::Current().Scenes())
        if (s->IsLoaded() && s.get() != &World::Current().KeptScene()) return *s;
    return World::Current().KeptScene();
}

}  // namespace

SceneObject* PlaceInScene(std::unique_ptr<SceneObject> root, Scene& scene, SceneObject* parent,
                          const Vec3* position, const Quat* rotation) {
    const bool active = root->ActiveSelf();
    // Attaching an active tree could start its phases before injection, so it goes in inactive and
    // the saved state is restored at the end.
    root->SetActive(false);
    SceneObject* placed = parent ? parent->AddChild(std::move(root)) : scene.AddRoot(std::move(root));
    if (position) placed->SetPosition(*position);
    if (rotation) placed->SetRotation(*rotation);
    try {
        World::Current().InjectTree(placed);
    } catch (...) {
        // A copy without its collaborators never runs.
        placed->Destroy();
        throw;
    }
    placed->SetActive(active);
    return placed;
}

namespace {

std::unique_ptr<SceneObject> Build(const TemplateRef& source) {
    if (!source.doc) throw std::invalid_argument("Instantiate of an empty template");
    return SceneLoader::BuildObject((*source.doc)["object"], source.path);
}

/// A copy of a live object: references inside it point into the copy, those outside stay shared.
std::unique_ptr<SceneObject> Build(const SceneObject& original) {
    // DescribeObject fills this list with the outside references and BuildObject resolves them
    // from it, so the list and the document belong together.
    std::vector<void*> external;
    const auto doc = SceneLoader::DescribeObject(original, external);
    return SceneLoader::BuildObject(doc, original.Path(), &external);
}

}  // namespace

SceneObject* Instantiate(const TemplateRef& source, SceneObject* parent) {
    return PlaceInScene(Build(source), TargetScene(parent), parent);
}

SceneObject* Instantiate(const TemplateRef& source, const Vec3& position, const Quat& rotation,
                         SceneObject* parent) {
    return PlaceInScene(Build(source), TargetScene(parent), parent, &position, &rotation);
}

SceneObject* InstantiateInScene(const TemplateRef& source, Scene& scene) {
    return PlaceInScene(Build(source), scene, nullptr);
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
    return PlaceInScene(Build(original), TargetScene(parent), parent);
}

SceneObject* Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                         SceneObject* parent) {
    return PlaceInScene(Build(original), TargetScene(parent), parent, &position, &rotation);
}

}  // namespace Engine
