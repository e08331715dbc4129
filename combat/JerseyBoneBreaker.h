#pragma once
// Re-skins a worn mesh (a jersey, a hat) onto another character's skeleton when the scene starts: each
// of its bones is swapped for the target's bone of the same name, taken from the target's skinned meshes
// (the first bone seen with a name wins). Unmatched bones are reported and left empty.
#include "engine/core/SceneComponent.h"
#include "engine/core/SceneObject.h"

class JerseyBoneBreaker : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::SceneObject> target;

    static void Describe(Engine::TypeBuilder<JerseyBoneBreaker>& t);
    void Start() override;
};
