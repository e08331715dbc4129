/*
 * Watches the state controller each frame and reports the first Death to the AvatarsController
 * above. Neither `_reported` nor `_levelLost` is ever set back, so either one ends reporting for
 * good.
 */
#include "combat/avatars/AvatarDeathEvent.h"

#include "combat/avatars/AvatarStateController.h"
#include "combat/avatars/AvatarsController.h"
#include "engine/core/SceneObject.h"
#include "game/LevelSignals.h"

namespace Tovik_Elimination {

void AvatarDeathEvent::Describe(Engine::TypeBuilder<AvatarDeathEvent>& t) {
    t.Inject("_avatarStateController", &AvatarDeathEvent::_avatarStateController);
    t.Inject("_signalBus", &AvatarDeathEvent::_signalBus);
}

void AvatarDeathEvent::OnEnable() {
    _signalBus->Subscribe<Zelbo::LevelFailSignal, &AvatarDeathEvent::LevelFail>(this);
}
void AvatarDeathEvent::OnDisable() {
    _signalBus->Unsubscribe<Zelbo::LevelFailSignal, &AvatarDeathEvent::LevelFail>(this);
}

void AvatarDeathEvent::LateUpdate() {
    if (_reported || _levelLost || !_avatarStateController) return;
    if (_avatarStateController->AvatarState() != AvatarStateController::State::Death) return;
    // Set before the lookup, so AvatarDeath is called at most once and a missing controller is not
    // searched for every frame.
    _reported = true;
    if (auto* avatars = Object()->GetComponentInParent<AvatarsController>(true)) avatars->AvatarDeath();
}

ZELBO_COMPONENT(AvatarDeathEvent, "Tovik_Elimination.AvatarDeathEvent");

}  // namespace Tovik_Elimination
