/*
 * Checks the target's position on each update between the level's start signal and its end signal,
 * and fires the fail signal once the position is out of bounds.
 */
#include "game/PlayArea.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/LevelSignals.h"

namespace Zelbo {

void PlayArea::Describe(Engine::TypeBuilder<PlayArea>& t) {
    t.Field("target", &PlayArea::target);
    t.Field("left", &PlayArea::left);
    t.Field("right", &PlayArea::right);
    t.Field("bottom", &PlayArea::bottom);
    t.Inject("_signalBus", &PlayArea::_signalBus);
    t.Listen<LevelStartSignal, &PlayArea::LevelStart>();
    t.Listen<LevelCompleteSignal, &PlayArea::LevelEnd>();
    t.Listen<LevelFailSignal, &PlayArea::LevelEnd>();
}

// The edges count as inside: with the defaults, x = 5 and y = -2 still pass; z is not tested.
bool PlayArea::Contains(const Engine::Vec3& p) const {
    return p.x >= left && p.x <= right && p.y >= bottom;
}

void PlayArea::Update() {
    const Engine::SceneObject* t = target.Get();
    if (!_running || !t || Contains(t->Position())) return;
    Engine::Log::Info(t->Name() + " left the play area");
    // This component listens to the same signal: LevelEnd clears _running, which keeps later
    // updates from failing the level again.
    _signalBus->Fire(LevelFailSignal{});
}

ZELBO_COMPONENT(PlayArea, "PlayArea");

}  // namespace Zelbo
