/*
 * Plays the hero's clips in answer to gameplay signals, direct calls and its own start. Describe
 * ties the signals to methods, and those methods go through Fade, which does nothing when the
 * player or the clip is missing. The two landing methods talk to the injected animation player
 * themselves, because they pass a callback that brings the hero back to Idle.
 */
#include "combat/PlayerAnimation.h"

#include "engine/anim/AnimationPlayer.h"
#include "game/GameSignals.h"
#include "game/LevelSignals.h"

namespace Zelbo {

void PlayerAnimation::Describe(Engine::TypeBuilder<PlayerAnimation>& t) {
    t.Inject("_animationPlayer", &PlayerAnimation::_animationPlayer);
    // These lines are the whole subscription: the class has no subscribe or unsubscribe code of
    // its own, so a new reaction needs its pair listed here.
    t.Listen<GameSignals::DashAimStartSignal, &PlayerAnimation::DashLoad>();
    t.Listen<GameSignals::DashReleaseSignal, &PlayerAnimation::DashStart>();
    t.Listen<GameSignals::ProjectileAimStartSignal, &PlayerAnimation::JumpLoad>();
    t.Listen<GameSignals::ProjectileReleaseSignal, &PlayerAnimation::JumpStart>();
    t.Listen<LevelCompleteSignal, &PlayerAnimation::Win>();
    t.Field("idle", &PlayerAnimation::idle);
    t.Field("jumpLoad", &PlayerAnimation::jumpLoad);
    t.Field("jumpStart", &PlayerAnimation::jumpStart);
    t.Field("dashLoad", &PlayerAnimation::dashLoad);
    t.Field("dashStart", &PlayerAnimation::dashStart);
    t.Field("falling", &PlayerAnimation::falling);
    t.Field("landing", &PlayerAnimation::landing);
    t.Field("killLanding", &PlayerAnimation::killLanding);
    t.Field("dashCollisionLanding", &PlayerAnimation::dashCollisionLanding);
    t.Field("win", &PlayerAnimation::win);
    t.Method("Idle", &PlayerAnimation::Idle);
    t.Method("JumpLoad", &PlayerAnimation::JumpLoad);
    t.Method("JumpStart", &PlayerAnimation::JumpStart);
    t.Method("DashLoad", &PlayerAnimation::DashLoad);
    t.Method("DashStart", &PlayerAnimation::DashStart);
    t.Method("Falling", &PlayerAnimation::Falling);
    t.Method("Win", &PlayerAnimation::Win);
    t.Method("Landing", &PlayerAnimation::Landing);
    t.Method("KillLanding", &PlayerAnimation::KillLanding);
    t.Method("DashCollisionLanding", &PlayerAnimation::DashCollisionLanding);
}

void PlayerAnimation::Start() {
    Idle();
}

// The blend time is fixed at 0.3 s; callers choose the speed, which defaults to 1.
void PlayerAnimation::Fade(const std::shared_ptr<Engine::AnimationClip>& clip, float speed) {
    if (_animationPlayer && clip) _animationPlayer->CrossFade(clip, 0.3f, speed);
}

void PlayerAnimation::Idle() {
    Fade(idle);
}
void PlayerAnimation::JumpLoad() {
    Fade(jumpLoad);
}
void PlayerAnimation::JumpStart() {
    Fade(jumpStart, 1.25f);
}
void PlayerAnimation::DashLoad() {
    Fade(dashLoad);
}
void PlayerAnimation::DashStart() {
    Fade(dashStart);
}
void PlayerAnimation::Falling() {
    Fade(falling);
}
void PlayerAnimation::Win() {
    Fade(win);
}
void PlayerAnimation::DashCollisionLanding() {
    Fade(dashCollisionLanding);
}

void PlayerAnimation::Landing() {
    if (!_animationPlayer || !landing) return;
    // Whatever is playing is cut before the landing begins, whereas KillLanding cross-fades
    // without that stop.
    if (_animationPlayer->IsPlaying()) _animationPlayer->Stop();
    // A weak handle for the callback, which would otherwise use a dangling pointer if the
    // component were destroyed during the clip.
    const Engine::Ref<PlayerAnimation> self(this);
    _animationPlayer->CrossFade(landing, 0.3f, 2, [self] {
        if (PlayerAnimation* a = self.Get()) a->Idle();
    });
}

void PlayerAnimation::KillLanding() {
    if (!_animationPlayer || !killLanding) return;
    const Engine::Ref<PlayerAnimation> self(this);
    _animationPlayer->CrossFade(killLanding, 0.3f, 2, [self] {
        if (PlayerAnimation* a = self.Get()) a->Idle();
    });
}

ZELBO_COMPONENT(PlayerAnimation, "PlayerAnimation");

}  // namespace Zelbo
