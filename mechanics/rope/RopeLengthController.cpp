/*
 * Start looks up the cursor and the rope on its own object, and TakeInputToChange reads the rope's
 * rest length and asks the cursor for a new one. There is no Update here: the length changes only
 * when that method is called.
 */
#include "mechanics/rope/RopeLengthController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rope.h"

namespace Tovik_Rope {

using Engine::Input;
using Engine::Key;

void RopeLengthController::Describe(Engine::TypeBuilder<RopeLengthController>& t) {
    t.Field("ropeLengthRead", &RopeLengthController::ropeLengthRead);
    t.Field("speed", &RopeLengthController::speed);
    t.Method("TakeInputToChange", &RopeLengthController::TakeInputToChange);
}
ZELBO_COMPONENT(RopeLengthController, "RopeLengthController");

void RopeLengthController::Start() {
    cursor = Object()->GetComponent<Engine::RopeCursor>();
    rope = Object()->GetComponent<Engine::Rope>();
}

void RopeLengthController::TakeInputToChange() {
    Engine::Rope* r = rope.Get();
    Engine::RopeCursor* c = cursor.Get();
    if (!r || !c) return;
    // Scaled by the frame time, so it expects one call per frame: speed 1 at 0.02 s gives 0.02
    // units.
    const float step = speed * Engine::Time::DeltaTime();
    if (Input::KeyHeld(Key::W)) c->ChangeLength(r->RestLength() - step);
    if (Input::KeyHeld(Key::S)) c->ChangeLength(r->RestLength() + step);
    ropeLengthRead = r->RestLength();
}

}  // namespace Tovik_Rope
