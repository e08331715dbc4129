#pragma once
// A tutorial panel that hides itself when the level starts.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIView.h"

namespace Tovik {

class TutorialUI : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UIView> view;

    static void Describe(Engine::TypeBuilder<TutorialUI>& t);
    void OnLevelStart();

private:
};

}  // namespace Tovik
