#include "game/ui/TutorialUI.h"

#include "game/LevelSignals.h"

namespace Tovik {

using namespace Zelbo;

void TutorialUI::Describe(Engine::TypeBuilder<TutorialUI>& t) {
    t.Inject("m_signalBus", &TutorialUI::m_signalBus);
    t.Field("view", &TutorialUI::view);
}

void TutorialUI::OnEnable() {
    m_signalBus->Subscribe<LevelStartSignal>(this, &TutorialUI::OnLevelStart);
}
void TutorialUI::OnDisable() {
    m_signalBus->Unsubscribe<LevelStartSignal>(this, &TutorialUI::OnLevelStart);
}
void TutorialUI::OnLevelStart() {
    view->Hide();
}

ZELBO_COMPONENT(TutorialUI, "Tovik.TutorialUI");

}  // namespace Tovik
