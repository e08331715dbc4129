/*
 * Puts each game message's text into the status banner and shows it; in video-test mode it
 * deactivates the banner's object instead.
 */
#include "game/ui/CountdownUI.h"

#include "game/GameConfig.h"

namespace Tovik {

using namespace Zelbo;

void CountdownUI::Describe(Engine::TypeBuilder<CountdownUI>& t) {
    t.Field("statusView", &CountdownUI::statusView);
    t.Field("statusText", &CountdownUI::statusText);
    t.Inject("m_gameConfig", &CountdownUI::m_gameConfig);
    t.Listen<GameMessageSignal, &CountdownUI::ShowCount>();
}

void CountdownUI::ShowCount(const GameMessageSignal& signal) {
    if (m_gameConfig->gameSettings.videoTest) {
        statusView->Object()->SetActive(false);
        return;
    }
    statusText->SetText(signal.Message);
    // Hides the banner first so that Show starts from the hidden state even when the previous
    // message is still up.
    statusView->Hide(true);
    statusView->Show();
}

ZELBO_COMPONENT(CountdownUI, "Tovik.CountdownUI");

}  // namespace Tovik
