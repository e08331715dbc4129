#pragma once
// Kills the stickman when it enters a trigger that carries an active lethal object.
#include "engine/core/SceneComponent.h"

namespace Tovik_Elimination {

class AvatarStateController;

class AvatarCollision : public Engine::SceneComponent {
public:
    static void Describe(Engine::TypeBuilder<AvatarCollision>& t);
    void OnTriggerEnter(const Engine::Contact& other) override;

private:
    AvatarStateController* _avatarStateController = nullptr;  // injected
};

}  // namespace Tovik_Elimination
