#include "game/LevelManagerBase.h"

#include "engine/input/Input.h"
#include "game/LevelSignals.h"
#include "game/StorageManager.h"

namespace Zelbo {

void LevelManagerBase::Describe(Engine::TypeBuilder<LevelManagerBase>& t) {
    t.Inject("SignalBus", &LevelManagerBase::SignalBus);
    t.Inject("_storageManager", &LevelManagerBase::_storageManager);
    t.Field("autoStart", &LevelManagerBase::autoStart);
    t.Field("m_gameState", &LevelManagerBase::m_gameState);
    t.Method("LevelLoad", &LevelManagerBase::LevelLoad);
    t.Method("Debug_LoadNextLevel", &LevelManagerBase::Debug_LoadNextLevel);
}

void LevelManagerBase::Start() {
    LevelLoad();
}

void LevelManagerBase::OnEnable() {
    SignalBus->Subscribe<LevelLoadNextSignal>(this, &LevelManagerBase::LevelLoad);
    SignalBus->Subscribe<LevelStartSignal>(this, &LevelManagerBase::LevelStart);
    SignalBus->Subscribe<LevelCompleteSignal>(this, &LevelManagerBase::LevelComplete);
    SignalBus->Subscribe<LevelFailSignal>(this, &LevelManagerBase::LevelFail);
}

void LevelManagerBase::OnDisable() {
    SignalBus->Unsubscribe<LevelLoadNextSignal>(this, &LevelManagerBase::LevelLoad);
    SignalBus->Unsubscribe<LevelStartSignal>(this, &LevelManagerBase::LevelStart);
    SignalBus->Unsubscribe<LevelCompleteSignal>(this, &LevelManagerBase::LevelComplete);
    SignalBus->Unsubscribe<LevelFailSignal>(this, &LevelManagerBase::LevelFail);
}

void LevelManagerBase::LevelLoad() {
    m_gameState = GameState::WaitingToStart;
    SignalBus->Fire(LevelLoadSignal{});
}

void LevelManagerBase::LevelStart() {
    m_gameState = GameState::Running;
}
void LevelManagerBase::LevelComplete() {
    m_gameState = GameState::Complete;
}
void LevelManagerBase::LevelFail() {
    m_gameState = GameState::Fail;
}

void LevelManagerBase::Debug_LoadNextLevel() {
    SignalBus->Fire(LevelLoadNextSignal{});
}

void LevelManagerBase::Update() {
    if (Engine::Input::KeyDown(Engine::Key::E)) Debug_LoadNextLevel();
}

ZELBO_COMPONENT(LevelManagerBase, "LevelManagerBase");

}  // namespace Zelbo
