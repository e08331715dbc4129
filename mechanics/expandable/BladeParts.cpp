#include "mechanics/expandable/BladeParts.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Kestrow {

void BladePickup::Start() {
    // A gentle bob, so that a pickup reads as something to collect.
    Engine::SceneObject* o = Object();
    Engine::Tweens::LocalMoveAxisTo(o, Engine::Axis::Y, o->LocalPosition().y + 0.2f, 0.6f)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

bool BladePickup::Take() {
    if (_taken) return false;
    _taken = true;
    Object()->Destroy();
    return true;
}

ZELBO_COMPONENT(BladeWall, "Kestrow.BladeWall");
ZELBO_COMPONENT(BladePickup, "Kestrow.BladePickup");

}  // namespace Kestrow
