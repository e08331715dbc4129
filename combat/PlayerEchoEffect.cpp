/*
 * Counts down in Update and, when the timer runs out, places a copy of `echo` at the hero's
 * position and starts a routine that destroys it half a second later. Spawn keeps a description of
 * the source between calls and takes a new one when the source object or its subtree version
 * differs from what was recorded.
 */
#include "combat/PlayerEchoEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneLoader.h"

namespace Zelbo {

void PlayerEchoEffect::Describe(Engine::TypeBuilder<PlayerEchoEffect>& t) {
    t.Field("startTimeBetweenSpawns", &PlayerEchoEffect::startTimeBetweenSpawns);
    t.Field("echo", &PlayerEchoEffect::echo);
}

namespace {
Engine::Routine DestroyAfter(Engine::Ref<Engine::SceneObject> copy, double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // The copy may be gone before the wait ends, so the reference is resolved again here and a
    // null result is skipped.
    if (Engine::SceneObject* o = copy.Get()) o->Destroy();
}
}  // namespace

// Copies from the kept description: describing the live object again for each of the many copies
// would cost as much as building them.
Engine::SceneObject* PlayerEchoEffect::Spawn(Engine::SceneObject& original) {
    const Engine::Vec3 at = Object()->Position();
    const Engine::Quat upright(1, 0, 0, 0);
    if (_describedFrom.Get() != &original || _describedVersion != original.SubtreeVersion()) {
        std::vector<void*> external;
        auto doc = Engine::SceneLoader::DescribeObject(original, external);
        _describedFrom = Engine::Ref<Engine::SceneObject>(&original);
        // Recorded even when the description stays empty, so a source with outside references is
        // not described again on every spawn.
        _describedVersion = original.SubtreeVersion();
        _described = {};
        if (external.empty())
            _described = {original.Path(),
                          std::make_shared<const nlohmann::json>(nlohmann::json{{"object", std::move(doc)}})};
    }
    if (!_described) return Engine::Instantiate(original, at, upright);
    return Engine::Instantiate(_described, at, upright);
}

void PlayerEchoEffect::Update() {
    if (_timeBetweenSpawns <= 0) {
        if (Engine::SceneObject* original = echo.Get()) {
            if (Engine::SceneObject* copy = Spawn(*original)) {
                copy->SetActive(true);
                StartRoutine(DestroyAfter(Engine::Ref<Engine::SceneObject>(copy), 0.5));
            }
        }
        // Reset, not added to, so any overshoot is dropped. With 0.05 and frames of 0.02 s the
        // timer reads 0.03, 0.01, -0.01, and the fourth frame spawns.
        _timeBetweenSpawns = startTimeBetweenSpawns;
    } else {
        _timeBetweenSpawns -= Engine::Time::DeltaTime();
    }
}

ZELBO_COMPONENT(PlayerEchoEffect, "PlayerEchoEffect");

}  // namespace Zelbo
