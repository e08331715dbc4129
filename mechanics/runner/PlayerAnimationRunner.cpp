/*
 * Maps the level signals to cross-fades on the injected animation player. Idle plays from Start
 * until the level starts; a win changes only the clip, while a failure hands the body to the
 * ragdoll and switches the player off.
 */
#include "mechanics/runner/PlayerAnimationRunner.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ActiveRagdoll.h"
#include "game/LevelSignals.h"

namespace Tovik_Runner {

using namespace Zelbo;

// Blend time shared by the three cross-fades.
constexpr float kFade = 0.3f;

void PlayerAnimationRunner::Describe(Engine::TypeBuilder<PlayerAnimationRunner>& t) {
    t.Field("ragdoll", &PlayerAnimationRunner::ragdoll);
    t.Field("idle", &PlayerAnimationRunner::idle);
    t.Field("win", &PlayerAnimationRunner::win);
    t.Field("running", &PlayerAnimationRunner::running);
    t.Field("runSpeed", &PlayerAnimationRunner::runSpeed);
    t.Inject("_animationPlayer", &PlayerAnimationRunner::_animationPlayer);
    t.Listen<LevelStartSignal, &PlayerAnimationRunner::SetRunning>();
    t.Listen<LevelFailSignal, &PlayerAnimationRunner::SetDead>();
    t.Listen<LevelCompleteSignal, &PlayerAnimationRunner::SetWin>();
}

void PlayerAnimationRunner::Start() {
    _animationPlayer->CrossFade(idle, kFade);
}

void PlayerAnimationRunner::SetRunning() {
    _animationPlayer->CrossFade(running, kFade, runSpeed);
}

void PlayerAnimationRunner::SetWin() {
    // The win clip has its own fixed speed, so changing runSpeed leaves it alone.
    _animationPlayer->CrossFade(win, kFade, 1.5f);
}

void PlayerAnimationRunner::SetDead() {
    Engine::ActiveRagdoll* r = ragdoll.Get();
    // Without a ragdoll a failure changes nothing: the player stays enabled and the current clip
    // goes on.
    if (!r) return;
    r->SetDead();
    // The bones are a free ragdoll now: the clips must not pose them any more.
    _animationPlayer->SetEnabled(false);
}

ZELBO_COMPONENT(PlayerAnimationRunner, "Tovik_Runner.PlayerAnimationRunner");

}  // namespace Tovik_Runner
