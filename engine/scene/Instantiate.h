#pragma once
// Copies a template or a live object into the scene. The copy is injected and, when active, its creation
// and enable phases run inside the call, so the caller can use it right away.
#include "engine/core/FieldCodec.h"
#include "engine/core/SceneObject.h"

namespace Engine {

/// Under `parent` (keeping the template's local pose), or at the root of the active scene.
SceneObject* Instantiate(const TemplateRef& source, SceneObject* parent = nullptr);
SceneObject* Instantiate(const TemplateRef& source, const Vec3& position, const Quat& rotation,
                         SceneObject* parent = nullptr);
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// At the root of the given scene (also one that is still being set up).
SceneObject* InstantiateInScene(const TemplateRef& source, Scene& scene);
SceneObject* Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                         SceneObject* parent = nullptr);

/// Places a built, unplaced object tree into a scene: injected before its phases run.
SceneObject* PlaceInScene(std::unique_ptr<SceneObject> root, Scene& scene, SceneObject* parent,
                          const Vec3* position = nullptr, const Quat* rotation = nullptr);

}  // namespace Engine
