/*
 * Rotates its object about z through one full circle per Move. Move records the direction and
 * starting angle, and FixedUpdate advances the turn until `_turning` clears, which callers can
 * follow through Busy.
 */
#include "mechanics/expandable/BladeSwing.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace Kestrow {

void BladeSwing::Describe(Engine::TypeBuilder<BladeSwing>& t) {
    t.Field("turnTime", &BladeSwing::turnTime);
}

void BladeSwing::Move(Engine::SwipeKind direction) {
    // Seen from the camera a turn about +z carries the bottom of the circle to the right.
    _sense = Engine::SwipeVector(direction).x >= 0 ? 1.0f : -1.0f;
    _startAngle = Object()->LocalEulerAngles().z;
    _elapsed = 0;
    _turning = true;
}

void BladeSwing::FixedUpdate() {
    if (!_turning) return;
    _elapsed += Engine::Time::FixedDeltaTime();
    // Clamped so that the turn ends exactly 360 degrees from its start. With a `turnTime` of 1.5,
    // 0.75 seconds gives t = 0.5 and an eased angle of 180.
    const float t = std::min(_elapsed / turnTime, 1.0f);
    const Engine::Vec3 e = Object()->LocalEulerAngles();
    Object()->SetLocalEulerAngles(
        Engine::Vec3(e.x, e.y, _startAngle + _sense * 360 * Engine::EaseValue(Engine::Ease::InOutSine, t)));
    if (t >= 1) _turning = false;
}

ZELBO_COMPONENT(BladeSwing, "Kestrow.BladeSwing");

}  // namespace Kestrow
