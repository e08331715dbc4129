#pragma once
// The runner's looks through a level: idle while waiting, the run clip while running, the win clip on a
// win, and on a failure the ragdoll takes over and the stickman collapses.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneComponent.h"

namespace Engine {
class ActiveRagdoll;
class AnimationPlayer;
}  // namespace Engine

namespace Tovik_Runner {

class PlayerAnimationRunner : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::ActiveRagdoll> ragdoll;
    std::shared_ptr<Engine::AnimationClip> idle, win, running;
    float runSpeed = 1.5f;

    static void Describe(Engine::TypeBuilder<PlayerAnimationRunner>& t);
    void Start() override;
    void SetRunning();
    void SetWin();
    void SetDead();

private:
    Engine::AnimationPlayer* _animationPlayer = nullptr;  // injected
};

}  // namespace Tovik_Runner
