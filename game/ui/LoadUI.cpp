/*
 * Raises the loading cover in Awake if showLoadingUI is set, and lowers it on LevelStartSignal.
 */
#include "game/ui/LoadUI.h"

#include "game/GameConfig.h"
#include "game/LevelSignals.h"

namespace Yandle {

using namespace Zelbo;

void LoadUI::Describe(Engine::TypeBuilder<LoadUI>& t) {
    t.Inject("m_gameConfig", &LoadUI::m_gameConfig);
    t.Listen<LevelStartSignal, &LoadUI::HideView>();
    t.Field("view", &LoadUI::view);
}

void LoadUI::Awake() {
    if (m_gameConfig->visualSettings.showLoadingUI) view->Show(true);
}

void LoadUI::HideView() {
    // The cover may never have been shown, as the setting can be off.
    if (view->IsVisible()) view->Hide();
}

ZELBO_COMPONENT(LoadUI, "Yandle.LoadUI");

}  // namespace Yandle
