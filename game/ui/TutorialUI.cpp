/*
 * Fits the tutorial panel to the level when enabled and hides it at LevelStartSignal. The level's
 * LevelTutorial is looked up in the world at each enable.
 */
#include "game/ui/TutorialUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/LevelSignals.h"
#include "game/LevelTutorial.h"

namespace Tovik {

using namespace Zelbo;

void TutorialUI::Describe(Engine::TypeBuilder<TutorialUI>& t) {
    t.Listen<LevelStartSignal, &TutorialUI::OnLevelStart>();
    t.Field("view", &TutorialUI::view);
    t.Field("label", &TutorialUI::label);
    t.Field("gesture", &TutorialUI::gesture);
}

void TutorialUI::OnEnable() {
    // Without a LevelTutorial the label and gesture stay as they were set up.
    if (const auto* own = Engine::World::Current().FindComponent<LevelTutorial>()) {
        if (label) label->SetText(own->text);
        if (gesture) gesture->SetActive(false);
    }
}

void TutorialUI::OnLevelStart() {
    view->Hide();
}

ZELBO_COMPONENT(TutorialUI, "Tovik.TutorialUI");

}  // namespace Tovik
