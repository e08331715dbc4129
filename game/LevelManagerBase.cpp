/*
 * Holds the level's state and moves it along as the level signals arrive. LevelLoad runs both from
 * Start and on LevelLoadNextSignal, and each time puts the state back to WaitingToStart. The
 * handlers are virtual, so a derived manager can extend a step.
 */
#include "game/LevelManagerBase.h"

#include "engine/input/Input.h"
#include "game/LevelSignals.h"
#include "game/StorageManager.h"

namespace Zelbo {

void LevelManagerBase::Describe(Engine::TypeBuilder<LevelManagerBase>& t) {
    t.Inject("SignalBus", &LevelManagerBase::SignalBus);
    t.Inject("_storageManager", &LevelManagerBase::_storageManager);
    t.Listen<LevelLoadNextSignal, &LevelManagerBase::LevelLoad>();
    t.Listen<LevelStartSignal, &LevelManagerBase::LevelStart>();
    t.Listen<LevelCompleteSignal, &LevelManagerBase::LevelComplete>();
    t.Listen<LevelFailSignal, &LevelManagerBase::LevelFail>();
    t.Field("autoStart", &LevelManagerBase::autoStart);
    t.Field("m_gameState", &LevelManagerBase::m_gameState);
    t.Method("LevelLoad", &LevelManagerBase::LevelLoad);
    t.Method("Debug_LoadNextLevel", &LevelManagerBase::Debug_LoadNextLevel);
}

void LevelManagerBase::Start() {
    LevelLoad();
}

void LevelManagerBase::LevelLoad() {
    // The state is set before the signal goes out, so a listener that asks State() already sees
    // WaitingToStart.
    m_gameState = GameState::WaitingToStart;
    SignalBus->Fire(LevelLoadSignal{});
}

// The previous state is not checked here or in the two handlers below: the latest signal decides.
void LevelManagerBase::LevelStart() {
    m_gameState = GameState::Running;
}
void LevelManagerBase::LevelComplete() {
    m_gameState = GameState::Complete;
}
void LevelManagerBase::LevelFail() {
    m_gameState = GameState::Fail;
}

// Sends the ordinary next-level request, so the debug key takes the same route as a real one.
void LevelManagerBase::Debug_LoadNextLevel() {
    SignalBus->Fire(LevelLoadNextSignal{});
}

void LevelManagerBase::Update() {
    if (Engine::Input::KeyDown(Engine::Key::E)) Debug_LoadNextLevel();
}

ZELBO_COMPONENT(LevelManagerBase, "LevelManagerBase");

}  // namespace Zelbo
