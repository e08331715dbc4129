#pragma once
// The level manager of every level scene: the base's state machine plus the level's first frame (load,
// the "UI" scene beside the level, auto start, counters), the next-level and replay requests, the debug
// keys E and R, progress, and the simulation operations (editor buttons named Sim_...).
#include "engine/core/FieldCodec.h"
#include "game/LevelManagerBase.h"

namespace Zelbo {

struct GameConfig;

class LevelManager : public LevelManagerBase {
public:
    /// Template of the framework's start-up component, copied when none is loaded.
    Engine::TemplateRef gameInitializerTemplate;

    static void Describe(Engine::TypeBuilder<LevelManager>& t);

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Next level through the scene "Main" (only when levels are not loaded automatically).
    void LoadNext();
    /// Reloads the active scene, and "UI" beside it when it is not loaded.
    void LoadSame();
    /// Fires ProgressUpdateSignal with `increment` as the new progress.
    void UpdateProgress(float increment);

    void Sim_LevelStart();
    void Sim_LevelComplete();
    void Sim_LevelFail();
    void Sim_LoadNextLevel();
    void Sim_IncreaseScore(int increment);
    void Sim_PopupScore(const Engine::Vec3& worldPos);
    void Sim_PopupAddCurrency(const Engine::Vec3& worldPos);
    void Sim_GameMessage();

private:
    // Button forms of the operations that take an argument: one point of score, popups at this object.
    void Sim_IncreaseScoreByOne() { Sim_IncreaseScore(1); }
    void Sim_PopupScoreHere();
    void Sim_PopupAddCurrencyHere();
    void LoadUIScene();

    GameConfig* _gameConfig = nullptr;          // injected
    Engine::SignalHub* _signalBus = nullptr;    // injected; the base's hub
    StorageManager* _storageManager = nullptr;  // injected; the base's storage
};

}  // namespace Zelbo
