#include "combat/PlayerEchoEffect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"

namespace Zelbo {

void PlayerEchoEffect::Describe(Engine::TypeBuilder<PlayerEchoEffect>& t) {
    t.Field("startTimeBetweenSpawns", &PlayerEchoEffect::startTimeBetweenSpawns);
    t.Field("echo", &PlayerEchoEffect::echo);
}

namespace {
Engine::Routine DestroyAfter(Engine::Ref<Engine::SceneObject> copy, double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (Engine::SceneObject* o = copy.Get()) o->Destroy();
}
}  // namespace

void PlayerEchoEffect::Update() {
    if (_timeBetweenSpawns <= 0) {
        if (Engine::SceneObject* original = echo.Get()) {
            Engine::SceneObject* copy =
                Engine::Instantiate(*original, Object()->Position(), Engine::Quat(1, 0, 0, 0));
            if (copy) {
                copy->SetActive(true);
                StartRoutine(DestroyAfter(Engine::Ref<Engine::SceneObject>(copy), 0.5));
            }
        }
        _timeBetweenSpawns = startTimeBetweenSpawns;
    } else {
        _timeBetweenSpawns -= Engine::Time::DeltaTime();
    }
}

ZELBO_COMPONENT(PlayerEchoEffect, "PlayerEchoEffect");

}  // namespace Zelbo
