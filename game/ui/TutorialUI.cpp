#include "game/ui/TutorialUI.h"

#include "engine/core/World.h"
#include "game/LevelSignals.h"
#include "game/ui/TutorialHint.h"

namespace Tovik {

using namespace Zelbo;

void TutorialUI::Describe(Engine::TypeBuilder<TutorialUI>& t) {
    t.Inject("m_signalBus", &TutorialUI::m_signalBus);
    t.Field("view", &TutorialUI::view);
    t.Field("line", &TutorialUI::line);
}

void TutorialUI::OnEnable() {
    m_signalBus->Subscribe<LevelStartSignal>(this, &TutorialUI::OnLevelStart);
}
void TutorialUI::OnDisable() {
    m_signalBus->Unsubscribe<LevelStartSignal>(this, &TutorialUI::OnLevelStart);
}
void TutorialUI::Start() {
    // The level scene is up before the UI scene that is loaded beside it.
    const auto* hint = Engine::World::Current().FindComponent<TutorialHint>();
    if (hint && line) line->SetText(hint->text);
}

void TutorialUI::OnLevelStart() {
    view->Hide();
}

ZELBO_COMPONENT(TutorialUI, "Tovik.TutorialUI");

}  // namespace Tovik
