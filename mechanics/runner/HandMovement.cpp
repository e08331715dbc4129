/*
 * Places the hand on one mark and starts an endless linear tween to the other, doing nothing when
 * either mark is unset.
 */
#include "mechanics/runner/HandMovement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace Hulvar {

void HandMovement::Describe(Engine::TypeBuilder<HandMovement>& t) {
    t.Field("lPos", &HandMovement::lPos);
    t.Field("rPos", &HandMovement::rPos);
}

void HandMovement::Start() {
    if (!lPos || !rPos) return;
    // The tween swings between the object's starting place and rPos, so the hand must be on lPos
    // first.
    Object()->SetPosition(lPos->Position());
    Engine::Tweens::MoveTo(Object(), rPos->Position(), 0.5f)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(-1, Engine::LoopType::Yoyo);
}

ZELBO_COMPONENT(HandMovement, "Hulvar.HandMovement");

}  // namespace Hulvar
