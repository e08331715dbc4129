/*
 * Probes for ground on a repeating timer and moves the stickman between Idle, Falling and Death.
 * Every change goes through SetAvatarState, which passes it to the animation and, for Death, the
 * ragdoll; lethal contacts enter there too. A long fall does not kill in the air but arms a death
 * for the next check that finds ground.
 */
#include "combat/avatars/AvatarAnimation.h"
#include "combat/avatars/AvatarRagdoll.h"
#include "combat/avatars/AvatarStateController.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/GameConfig.h"

namespace Tovik_Elimination {

using Engine::Vec3;

void AvatarStateController::Describe(Engine::TypeBuilder<AvatarStateController>& t) {
    t.Inject("_gameConfig", &AvatarStateController::_gameConfig, "", true);
    t.Inject("_avatarAnimation", &AvatarStateController::_avatarAnimation);
    t.Inject("_avatarRagdoll", &AvatarStateController::_avatarRagdoll);
    t.Field("groundLayer", &AvatarStateController::groundLayer);
    t.Field("raycastStartOffsetPoint", &AvatarStateController::raycastStartOffsetPoint);
    t.Field("raycastLength", &AvatarStateController::raycastLength);
    t.Field("avatarCheckRate", &AvatarStateController::avatarCheckRate);
    t.Field("fallDeathTime", &AvatarStateController::fallDeathTime);
    t.Method("CheckState", &AvatarStateController::CheckState);
}

void AvatarStateController::Start() {
    SetAvatarState(State::Idle);
    // The random first delay spreads the ray casts of stickmen that start together.
    InvokeRepeating("CheckState", Engine::Random::Range(0.0f, avatarCheckRate), avatarCheckRate);
}

void AvatarStateController::Update() {
    _gameTime += Engine::Time::DeltaTime();
}

// Repeated states are passed on as well, so receivers must cope with them.
void AvatarStateController::SetAvatarState(State state) {
    _avatarState = state;
    if (_avatarAnimation) _avatarAnimation->SetState(state);
    if (state == State::Death && _avatarRagdoll) _avatarRagdoll->SetDead();
}

bool AvatarStateController::IsGrounded() {
    Engine::RaycastHit hit;
    return Engine::Physics::Raycast(Object()->Position() + raycastStartOffsetPoint, Vec3(0, -1, 0), hit,
                                    raycastLength, groundLayer);
}

void AvatarStateController::CheckState() {
    // Death is final here, and for the first 2 seconds the Idle set in Start stands.
    if (_avatarState == State::Death || _gameTime < 2) return;
    if (IsGrounded()) {
        _fallTime = 0;
        SetAvatarState(_deathOnNextLand ? State::Death : State::Idle);
        return;
    }
    // Counts checks, not measured time: at a rate of 0.25 and a limit of 1, the fourth airborne
    // check in a row arms the death.
    _fallTime += avatarCheckRate;
    SetAvatarState(State::Falling);
    if (_fallTime >= fallDeathTime) _deathOnNextLand = true;
}

ZELBO_COMPONENT(AvatarStateController, "Tovik_Elimination.AvatarStateController");

}  // namespace Tovik_Elimination
