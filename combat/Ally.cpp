/*
 * Shows the help sign growing in at the start and, on LevelCompleteSignal, hides it and freezes
 * the rigid body that Start looked up.
 */
#include "combat/Ally.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/LevelSignals.h"

namespace Project::Scripts::Zelbo {

void Ally::Describe(Engine::TypeBuilder<Ally>& t) {
    t.Field("helpVisual", &Ally::helpVisual);
    t.Listen<::Zelbo::LevelCompleteSignal, &Ally::SetWin>();
    t.Method("SetWin", &Ally::SetWin);
}

void Ally::Start() {
    if (Engine::SceneObject* sign = helpVisual.Get()) {
        // Read before the scale is zeroed, since the tween needs it as its target.
        _initScale = sign->LocalScale();
        sign->SetLocalScale(Engine::Vec3(0, 0, 0));
        Engine::Tweens::ScaleTo(sign, _initScale, 1.0f);
    }
    // Takes the nearest rigid body from this object upwards; with none, _rb stays null and SetWin
    // skips the freeze.
    for (Engine::SceneObject* o = Object(); o && !_rb; o = o->Parent())
        _rb = o->GetComponent<Engine::Rigidbody>();
}

void Ally::SetWin() {
    if (Engine::SceneObject* sign = helpVisual.Get()) sign->SetActive(false);
    if (_rb) _rb->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
}

ZELBO_COMPONENT(Ally, "Ally");

}  // namespace Project::Scripts::Zelbo
