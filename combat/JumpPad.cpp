/*
 * Chains two scale tweens on the pad, the second started by the first one's completion, so a
 * bounceTime of 0.3 takes 0.6 in all.
 */
#include "combat/JumpPad.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Zelbo {

void JumpPad::Bounce(float bounceTime) {
    Engine::SceneObject* pad = Object();
    Engine::Tweens::ScaleAxisTo(pad, Engine::Axis::Y, 0.2f, bounceTime)
        .SetEase(Engine::Ease::InBounce)
        .OnComplete([pad = Engine::Ref<Engine::SceneObject>(pad), bounceTime] {
            // The pad may be destroyed while the first tween runs, so it is looked up again
            // through the handle.
            if (Engine::SceneObject* p = pad.Get())
                Engine::Tweens::ScaleAxisTo(p, Engine::Axis::Y, 1.0f, bounceTime)
                    .SetEase(Engine::Ease::InBounce);
        });
}

ZELBO_COMPONENT(JumpPad, "JumpPad");

}  // namespace Zelbo
