/*
 * Shows the level name before play and closes on LevelStartSignal, which its own button can fire.
 * StartGame only reads _levelStarted; the flag is set in Debug_StartGame, which listens for that
 * signal whoever sends it.
 */
#include "game/ui/PreGameUI.h"

#include "game/LevelSignals.h"
#include "game/StorageManager.h"

namespace Tovik {

using namespace Zelbo;

void PreGameUI::Describe(Engine::TypeBuilder<PreGameUI>& t) {
    t.Inject("_signalBus", &PreGameUI::_signalBus);
    t.Inject("_storageManager", &PreGameUI::_storageManager);
    t.Listen<LevelLoadSignal, &PreGameUI::SetPreGameUI>();
    t.Listen<LevelStartSignal, &PreGameUI::Debug_StartGame>();
    t.Field("view", &PreGameUI::view);
    t.Field("levelText", &PreGameUI::levelText);
    t.Field("startButton", &PreGameUI::startButton);
    t.Method("StartGame", &PreGameUI::StartGame);
}

void PreGameUI::OnEnable() {
    // Fills in the text at once, without waiting for a LevelLoadSignal.
    SetPreGameUI();
    _click = startButton->onClick.Add([this] { StartGame(); });
}

void PreGameUI::OnDisable() {
    if (startButton) startButton->onClick.Remove(_click);
}

void PreGameUI::SetPreGameUI() {
    levelText->SetText("LEVEL " + std::to_string(_storageManager->CurrentLevel()));
}

void PreGameUI::StartGame() {
    if (_levelStarted) return;
    _signalBus->Fire(LevelStartSignal{});
    view->Hide();
}

void PreGameUI::Debug_StartGame() {
    if (_levelStarted) return;
    view->Hide();
    // Nothing here clears the flag, so later level starts and clicks are ignored.
    _levelStarted = true;
}

ZELBO_COMPONENT(PreGameUI, "Tovik.PreGameUI");

}  // namespace Tovik
