/*
 * Turns each GameMessageSignal into a coloured banner and takes it down through a delayed call to
 * Hide, unless showMessage is off.
 */
#include "game/ui/GameMessageUI.h"

#include "game/GameConfig.h"

namespace Tovik {

using namespace Zelbo;

void GameMessageUI::Describe(Engine::TypeBuilder<GameMessageUI>& t) {
    t.Field("view", &GameMessageUI::view);
    t.Field("message", &GameMessageUI::message);
    t.Inject("_gameConfig", &GameMessageUI::_gameConfig);
    t.Listen<GameMessageSignal, &GameMessageUI::GameMessage>();
    // Invoke asks for Hide by this string, so the two names must match.
    t.Method("Hide", &GameMessageUI::Hide);
    t.Method("ShowMessage", &GameMessageUI::ShowMessage);
}

void GameMessageUI::GameMessage(const GameMessageSignal& signal) {
    if (!_gameConfig->visualSettings.showMessage) return;
    message->SetText(signal.Message);
    message->color = signal.TextColor;
    // Off while the banner is timed from here; Hide switches it back on.
    view->hideAfterShow = false;
    view->Show();
    Invoke("Hide", 2.0f);
}

void GameMessageUI::Hide() {
    view->Hide();
    view->hideAfterShow = true;
}

void GameMessageUI::ShowMessage() {
    view->Hide(true);
    view->Show();
}

ZELBO_COMPONENT(GameMessageUI, "Tovik.GameMessageUI");

}  // namespace Tovik
