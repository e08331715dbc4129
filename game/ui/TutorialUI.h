#pragma once
// A tutorial panel that hides itself when the level starts. A level with its own tutorial line
// (LevelTutorial) has it shown here instead, and shows its gesture itself.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIView.h"

namespace Tovik {

class TutorialUI : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UIView> view;
    Engine::Ref<Engine::UIText> label;
    Engine::Ref<Engine::SceneObject> gesture;

    static void Describe(Engine::TypeBuilder<TutorialUI>& t);
    void OnEnable() override;
    void OnLevelStart();
};

}  // namespace Tovik
