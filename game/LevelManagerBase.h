#pragma once
// The level's state machine: announces the level's load, records its state on the level signals, and
// asks for the next level on the debug key E. One per level scene (through LevelManager).
#include <cstdint>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Zelbo {

class StorageManager;

enum class GameState : int32_t { WaitingToStart = 0, Running = 1, Complete = 2, Fail = 3 };
ZELBO_ENUM_NAMES(GameState, {GameState::WaitingToStart, "WaitingToStart"}, {GameState::Running, "Running"},
                 {GameState::Complete, "Complete"}, {GameState::Fail, "Fail"})

class LevelManagerBase : public Engine::SceneComponent {
public:
    Engine::SignalHub* SignalBus = nullptr;  // injected
    /// Used to automatically fire LevelStart Signal.
    bool autoStart = false;

    static void Describe(Engine::TypeBuilder<LevelManagerBase>& t);

    GameState State() const { return m_gameState; }

    void Start() override;
    /// State WaitingToStart, then LevelLoadSignal.
    virtual void LevelLoad();
    virtual void LevelStart();
    virtual void LevelComplete();
    virtual void LevelFail();
    /// Fires LevelLoadNextSignal.
    virtual void Debug_LoadNextLevel();
    void Update() override;

private:
    StorageManager* _storageManager = nullptr;  // injected
    GameState m_gameState = GameState::WaitingToStart;
};

}  // namespace Zelbo
