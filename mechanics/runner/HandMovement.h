#pragma once
// A hand hint swinging back and forth between two marks for ever (0.5 s each way).
#include "engine/core/SceneComponent.h"

namespace Hulvar {

class HandMovement : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::SceneObject> lPos, rPos;

    static void Describe(Engine::TypeBuilder<HandMovement>& t);
    void Start() override;
};

}  // namespace Hulvar
