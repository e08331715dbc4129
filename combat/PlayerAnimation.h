#pragma once
// Plays the hero's clips on the gameplay signals and on landings, each with a 0.3 s cross-fade.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Engine {
class AnimationPlayer;
}

namespace Zelbo {

class PlayerAnimation : public Engine::SceneComponent {
public:
    std::shared_ptr<Engine::AnimationClip> idle, jumpLoad, jumpStart, dashLoad, dashStart, falling, landing,
        killLanding, dashCollisionLanding, win;

    static void Describe(Engine::TypeBuilder<PlayerAnimation>& t);
    void Start() override;

    void Idle();
    void JumpLoad();
    void JumpStart();
    void DashLoad();
    void DashStart();
    void Falling();
    void Win();
    void Landing();
    void KillLanding();
    void DashCollisionLanding();

private:
    void Fade(const std::shared_ptr<Engine::AnimationClip>& clip, float speed = 1);

    Engine::AnimationPlayer* _animationPlayer = nullptr;  // injected
};

}  // namespace Zelbo
