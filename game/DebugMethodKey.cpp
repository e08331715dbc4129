/*
 * Calls a method, chosen by name, on another component when a key goes down. Awake checks the
 * three authored fields and throws with the object's path, so a misspelt key or method shows up at
 * creation and not at the first key press.
 */
#include "game/DebugMethodKey.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace Zelbo {

void DebugMethodKey::Describe(Engine::TypeBuilder<DebugMethodKey>& t) {
    t.Field("key", &DebugMethodKey::key);
    t.Field("target", &DebugMethodKey::target);
    t.Field("method", &DebugMethodKey::method);
}

void DebugMethodKey::Awake() {
    key_ = Engine::KeyFromName(key);
    const std::string where = "DebugMethodKey on '" + Object()->Path() + "'";
    if (key_ == Engine::Key::None)
        throw std::invalid_argument(where + ": field 'key': unknown key \"" + key + "\"");
    // Must come before the next check, which reads through target.
    if (!target) throw std::invalid_argument(where + ": field 'target': not set");
    if (!target->Type() || !target->Type()->FindMethod(method))
        throw std::invalid_argument(where + ": field 'method': " + target->TypeName() +
                                    " has no operation \"" + method + "\"");
}

void DebugMethodKey::Update() {
    if (key_ == Engine::Key::None || !Engine::Input::KeyDown(key_)) return;
    Engine::SceneComponent* c = target.Get();
    if (!c) return;
    // The cast gives the address of the whole object, which can differ from the SceneComponent
    // pointer when a type has several bases.
    if (const Engine::MethodInfo* m = c->Type()->FindMethod(method)) m->call(dynamic_cast<void*>(c));
}

ZELBO_COMPONENT(DebugMethodKey, "DebugMethodKey");

}  // namespace Zelbo
