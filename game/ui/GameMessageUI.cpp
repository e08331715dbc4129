#include "game/ui/GameMessageUI.h"

#include "game/GameConfig.h"

namespace Tovik {

using namespace Zelbo;

void GameMessageUI::Describe(Engine::TypeBuilder<GameMessageUI>& t) {
    t.Inject("_signalBus", &GameMessageUI::_signalBus);
    t.Field("view", &GameMessageUI::view);
    t.Field("message", &GameMessageUI::message);
    t.Inject("_gameConfig", &GameMessageUI::_gameConfig);
    t.Method("Hide", &GameMessageUI::Hide);
    t.Method("ShowMessage", &GameMessageUI::ShowMessage);
}

void GameMessageUI::OnEnable() {
    _signalBus->Subscribe<GameMessageSignal>(this, &GameMessageUI::GameMessage);
}
void GameMessageUI::OnDisable() {
    _signalBus->Unsubscribe<GameMessageSignal>(this, &GameMessageUI::GameMessage);
}

void GameMessageUI::GameMessage(const GameMessageSignal& signal) {
    if (!_gameConfig->visualSettings.showMessage) return;
    message->SetText(signal.Message);
    message->color = signal.TextColor;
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
