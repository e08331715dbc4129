/*
 * Shows one of two marker objects at the stickman an aim would strike, chosen by whether its
 * Killable is an ally. Mark is called again as the aim moves, and a target that is missing, dead
 * or disabled ends in Clear.
 */
#include "combat/StrikeMark.h"

#include "combat/Killable.h"
#include "engine/core/SceneObject.h"

namespace Zelbo {

void StrikeMark::Describe(Engine::TypeBuilder<StrikeMark>& t) {
    t.Field("enemyMark", &StrikeMark::enemyMark);
    t.Field("allyMark", &StrikeMark::allyMark);
    t.Field("offset", &StrikeMark::offset);
    t.Method("Clear", &StrikeMark::Clear);
}

void StrikeMark::Start() {
    Clear();
}

void StrikeMark::Mark(Engine::SceneObject* touched) {
    const Killable* k = touched ? touched->GetComponent<Killable>() : nullptr;
    if (!k || k->IsDead() || !k->Enabled()) {
        Clear();
        return;
    }
    Engine::SceneObject* shown = (k->IsAlly() ? allyMark : enemyMark).Get();
    Engine::SceneObject* other = (k->IsAlly() ? enemyMark : allyMark).Get();
    if (other) other->SetActive(false);
    if (shown) {
        // Placed once per call; the mark does not follow a moving target by itself.
        shown->SetPosition(touched->Position() + offset);
        shown->SetActive(true);
    }
    // Remembered even when no mark object is set.
    _marked = Engine::Ref<Engine::SceneObject>(touched);
}

void StrikeMark::Clear() {
    if (Engine::SceneObject* m = enemyMark.Get()) m->SetActive(false);
    if (Engine::SceneObject* m = allyMark.Get()) m->SetActive(false);
    _marked = Engine::Ref<Engine::SceneObject>();
}

ZELBO_COMPONENT(StrikeMark, "StrikeMark");

}  // namespace Zelbo
