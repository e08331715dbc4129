/*
 * Keeps the tally of a level's avatars: Start counts the tags in the scene, AvatarDeath adds to
 * the tally and fires the completion signal once the total is reached, and CheckFailInvoke
 * schedules a later check that fires the fail signal if some are left. Completion cancels a check
 * still waiting. Start must come before the first AvatarDeath, since a total of 0 would complete
 * the level at once.
 */
#include "combat/avatars/AvatarsController.h"

#include "combat/avatars/AvatarTag.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/GameConfig.h"
#include "game/LevelSignals.h"
#include "game/StorageManager.h"

namespace Tovik_Elimination {

void AvatarsController::Describe(Engine::TypeBuilder<AvatarsController>& t) {
    t.Inject("_signalBus", &AvatarsController::_signalBus);
    t.Inject("_storageManager", &AvatarsController::_storageManager);
    t.Inject("_gameConfig", &AvatarsController::_gameConfig, "", true);
    t.Listen<Zelbo::LevelCompleteSignal, &AvatarsController::CancelCheck>();
    t.Field("failCheckDuration", &AvatarsController::failCheckDuration);
    t.Method("AvatarDeath", &AvatarsController::AvatarDeath);
    t.Method("CheckFailInvoke", &AvatarsController::CheckFailInvoke);
    t.Method("CheckFail", &AvatarsController::CheckFail);
    t.Method("CancelCheck", &AvatarsController::CancelCheck);
}

void AvatarsController::Start() {
    _avatarTags.clear();
    if (Engine::Scene* scene = Object()->GetScene()) _avatarTags = scene->FindComponents<AvatarTag>(true);
    _total = static_cast<int>(_avatarTags.size());
    _storageManager->SetTotalEntities(_total);
}

void AvatarsController::AvatarDeath() {
    ++_eliminated;
    _storageManager->SetCurrentEntity(_storageManager->CurrentEntity() + 1);
    _storageManager->SetCurrentScore(_storageManager->CurrentScore() + 10);
    if (_eliminated >= _total) _signalBus->Fire(Zelbo::LevelCompleteSignal{});
}

void AvatarsController::CheckFailInvoke() {
    Invoke("CheckFail", failCheckDuration);
}

void AvatarsController::CheckFail() {
    // Judged at the end of the delay, so eliminations during the wait count.
    if (_eliminated < _total) _signalBus->Fire(Zelbo::LevelFailSignal{});
}

void AvatarsController::CancelCheck() {
    CancelInvoke("CheckFail");
}

ZELBO_COMPONENT(AvatarsController, "Tovik_Elimination.AvatarsController");

}  // namespace Tovik_Elimination
