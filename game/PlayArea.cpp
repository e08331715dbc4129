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
}

void PlayArea::OnEnable() {
    _signalBus->Subscribe<LevelStartSignal>(this, &PlayArea::LevelStart);
    _signalBus->Subscribe<LevelCompleteSignal>(this, &PlayArea::LevelEnd);
    _signalBus->Subscribe<LevelFailSignal>(this, &PlayArea::LevelEnd);
}

void PlayArea::OnDisable() {
    _signalBus->Unsubscribe<LevelStartSignal>(this, &PlayArea::LevelStart);
    _signalBus->Unsubscribe<LevelCompleteSignal>(this, &PlayArea::LevelEnd);
    _signalBus->Unsubscribe<LevelFailSignal>(this, &PlayArea::LevelEnd);
}

bool PlayArea::Contains(const Engine::Vec3& p) const {
    return p.x >= left && p.x <= right && p.y >= bottom;
}

void PlayArea::Update() {
    const Engine::SceneObject* t = target.Get();
    if (!_running || !t || Contains(t->Position())) return;
    Engine::Log::Info(t->Name() + " left the play area");
    _signalBus->Fire(LevelFailSignal{});
}

ZELBO_COMPONENT(PlayArea, "PlayArea");

}  // namespace Zelbo
