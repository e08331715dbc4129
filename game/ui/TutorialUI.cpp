#include "game/ui/TutorialUI.h"

#include "game/LevelSignals.h"

namespace Tovik {

using namespace Zelbo;

void TutorialUI::Describe(Engine::TypeBuilder<TutorialUI>& t) {
    t.Listen<LevelStartSignal>(&TutorialUI::OnLevelStart);
    t.Field("view", &TutorialUI::view);
}

void TutorialUI::OnLevelStart() {
    view->Hide();
}

ZELBO_COMPONENT(TutorialUI, "Tovik.TutorialUI");

}  // namespace Tovik
