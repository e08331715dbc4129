/*
 * Looks through the components of the object touched for an ICollisionObject and, if that one is
 * active, sends the stickman to Death through its state controller.
 */
#include "combat/avatars/AvatarCollision.h"
#include "combat/avatars/AvatarStateController.h"
#include "combat/avatars/CollisionObject.h"
#include "engine/core/SceneObject.h"

namespace Tovik_Elimination {

void AvatarCollision::Describe(Engine::TypeBuilder<AvatarCollision>& t) {
    t.Inject("_avatarStateController", &AvatarCollision::_avatarStateController);
}

void AvatarCollision::OnTriggerEnter(const Engine::Contact& other) {
    if (!other.otherObject || !_avatarStateController) return;
    for (const auto& c : other.otherObject->Components()) {
        auto* lethal = dynamic_cast<ICollisionObject*>(c.get());
        if (!lethal || c->IsDestroyed()) continue;
        if (lethal->IsActive()) _avatarStateController->SetAvatarState(AvatarStateController::State::Death);
        // The first lethal component not yet destroyed decides: when it is inactive, others on the
        // same object are not asked.
        return;
    }
}

ZELBO_COMPONENT(AvatarCollision, "Tovik_Elimination.AvatarCollision");

}  // namespace Tovik_Elimination
