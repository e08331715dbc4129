#include "mechanics/expandable/BladeSwing.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Kestrow {

void BladeSwing::Describe(Engine::TypeBuilder<BladeSwing>& t) {
    t.Field("turnTime", &BladeSwing::turnTime);
}

void BladeSwing::Move(Engine::SwipeKind direction) {
    // Seen along +z, a turn about +z is clockwise on screen.
    const float sense = Engine::SwipeVector(direction).x >= 0 ? 1.0f : -1.0f;
    const Engine::Vec3 start = Object()->LocalEulerAngles();
    _turning = true;
    Engine::SceneObject* pivot = Object();
    Engine::Tweens::Value(
        0, 360, turnTime,
        [pivot, start, sense](float a) {
            pivot->SetLocalEulerAngles(Engine::Vec3(start.x, start.y, start.z + sense * a));
        },
        this)
        .SetEase(Engine::Ease::InOutSine)
        .OnComplete([this] { _turning = false; });
}

ZELBO_COMPONENT(BladeSwing, "Kestrow.BladeSwing");

}  // namespace Kestrow
