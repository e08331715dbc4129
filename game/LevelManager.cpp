/*
 * Runs a level scene on top of the base's state machine: it makes sure the framework exists,
 * announces the load, adds the UI scene and answers requests for the next or the same level. The
 * Sim_ operations fire the signals or change the storage directly, so a level can be driven by
 * hand. The game state itself is kept in the base, which updates it when the level signals arrive.
 */
#include "game/LevelManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Instantiate.h"
#include "framework/GameInitializer.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/GameConfig.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"
#include "game/StorageManager.h"

namespace Zelbo {
namespace {
constexpr const char* kUIScene = "UI";
constexpr const char* kMainScene = "Main";
const Engine::ColorRGBA kOpaqueWhite{1, 1, 1, 1};
}  // namespace

void LevelManager::Describe(Engine::TypeBuilder<LevelManager>& t) {
    // Brings in the base's own registrations. LevelLoadNextSignal therefore has two handlers on
    // this object: LevelLoad from the base and LoadNext from here.
    t.Base<LevelManagerBase>();
    t.Inject("_gameConfig", &LevelManager::_gameConfig);
    t.Inject("_signalBus", &LevelManager::_signalBus);
    t.Inject("_storageManager", &LevelManager::_storageManager);
    t.Listen<LevelLoadNextSignal, &LevelManager::LoadNext>();
    t.Listen<LevelLoadSameSignal, &LevelManager::LoadSame>();
    t.Field("gameInitializerTemplate", &LevelManager::gameInitializerTemplate);
    t.Method("LoadNext", &LevelManager::LoadNext);
    t.Method("LoadSame", &LevelManager::LoadSame);
    t.Method("Sim_LevelStart", &LevelManager::Sim_LevelStart);
    t.Method("Sim_LevelComplete", &LevelManager::Sim_LevelComplete);
    t.Method("Sim_LevelFail", &LevelManager::Sim_LevelFail);
    t.Method("Sim_LoadNextLevel", &LevelManager::Sim_LoadNextLevel);
    // This name and the next two point to the forms without arguments, because a button has no
    // value to pass.
    t.Method("Sim_IncreaseScore", &LevelManager::Sim_IncreaseScoreByOne);
    t.Method("Sim_PopupScore", &LevelManager::Sim_PopupScoreHere);
    t.Method("Sim_PopupAddCurrency", &LevelManager::Sim_PopupAddCurrencyHere);
    t.Method("Sim_GameMessage", &LevelManager::Sim_GameMessage);
}

void LevelManager::Awake() {
    // The framework's start-up: when no GameInitializer is loaded, a copy of the template is made so that
    // the framework's services exist even when a level is the first scene of the process.
    if (!gameInitializerTemplate || Engine::World::Current().FindComponent<GameInitializer>(true)) return;
    Engine::Instantiate(gameInitializerTemplate);
}

void LevelManager::LoadUIScene() {
    auto& scenes = Engine::SceneManager::Current();
    // A UI scene left from before is unloaded first, so the level does not end up with two of
    // them.
    if (scenes.IsSceneLoaded(kUIScene)) scenes.UnloadSceneAsync(kUIScene);
    scenes.LoadSceneAsync(kUIScene, Engine::LoadSceneMode::Additive);
}

void LevelManager::Start() {
    // This override does not call the base's Start, so it has to announce the load itself. It
    // comes before the auto start because LevelLoad sets WaitingToStart and would otherwise
    // overwrite Running.
    LevelLoad();
    if (_gameConfig->visualSettings.loadUI) LoadUIScene();
    if (autoStart) Sim_LevelStart();
    // The entity counter starts again from 0 with every level scene.
    _storageManager->SetCurrentEntity(0);
    _signalBus->Fire(CurrencyUpdateSignal{});
}

void LevelManager::Update() {
    // The base's Update tests E as well but is not called from here; calling it would request the
    // next level twice for one key press.
    if (Engine::Input::KeyDown(Engine::Key::E)) Debug_LoadNextLevel();
    if (Engine::Input::KeyDown(Engine::Key::R)) LoadSame();
}

void LevelManager::LoadNext() {
    // With automatic loading on, LevelLoader handles this signal. Advancing the level here too
    // would skip one.
    if (_gameConfig->gameSettings.loadLevelsAutomatically) return;
    // The new number is stored before the load, since a Single load replaces the scene this
    // manager lives in.
    _storageManager->SetCurrentLevel(Engine::SaturatedAdd(_storageManager->CurrentLevel(), 1));
    Engine::SceneManager::Current().LoadScene(kMainScene, Engine::LoadSceneMode::Single);
}

void LevelManager::LoadSame() {
    auto& scenes = Engine::SceneManager::Current();
    Engine::Scene* active = scenes.GetActiveScene();
    // The scene is reloaded by name and the stored level is left alone, so a replay does not count
    // as progress. Without an active scene this step is skipped.
    if (active) scenes.LoadScene(active->Name(), Engine::LoadSceneMode::Single);
    if (_gameConfig->visualSettings.loadUI && !scenes.IsSceneLoaded(kUIScene))
        scenes.LoadSceneAsync(kUIScene, Engine::LoadSceneMode::Additive);
}

void LevelManager::UpdateProgress(float increment) {
    _signalBus->Fire(ProgressUpdateSignal{increment});
}

// Only fires the signal; the state becomes Running through the base's LevelStart listener, the
// same path as for any other sender.
void LevelManager::Sim_LevelStart() {
    SignalBus->Fire(LevelStartSignal{});
}
void LevelManager::Sim_LevelComplete() {
    SignalBus->Fire(LevelCompleteSignal{});
}
void LevelManager::Sim_LevelFail() {
    SignalBus->Fire(LevelFailSignal{});
}
void LevelManager::Sim_LoadNextLevel() {
    SignalBus->Fire(LevelLoadNextSignal{});
}

// Changes the stored score without showing a popup; Sim_PopupScore does the reverse.
void LevelManager::Sim_IncreaseScore(int increment) {
    _storageManager->SetCurrentScore(_storageManager->CurrentScore() + increment);
}

// The text is fixed at "+1" and no score is added.
void LevelManager::Sim_PopupScore(const Engine::Vec3& worldPos) {
    SignalBus->Fire(GamePopupSignal{worldPos, "+1", kOpaqueWhite});
}

void LevelManager::Sim_PopupAddCurrency(const Engine::Vec3& worldPos) {
    // The sender credits the coins; the popup only shows them arriving.
    _storageManager->SetCurrency(_storageManager->Currency() + 10);
    // The amount shown has to match the amount credited above: 50 coins become 60 and the popup
    // reports 10.
    SignalBus->Fire(CurrencyAddPopupSignal{worldPos, 10});
}

void LevelManager::Sim_GameMessage() {
    SignalBus->Fire(GameMessageSignal{"Well Played!", kOpaqueWhite});
}

// Uses the manager's own position as the place of the popup.
void LevelManager::Sim_PopupScoreHere() {
    Sim_PopupScore(Object()->Position());
}
void LevelManager::Sim_PopupAddCurrencyHere() {
    Sim_PopupAddCurrency(Object()->Position());
}

ZELBO_COMPONENT(LevelManager, "LevelManager");

}  // namespace Zelbo
