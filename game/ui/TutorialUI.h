#pragma once
// A tutorial panel that hides itself when the level starts. A level with a TutorialHint of its own gets
// that line in place of the panel's.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIView.h"

namespace Tovik {

class TutorialUI : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UIView> view;
    /// The panel's line (optional).
    Engine::Ref<Engine::UIText> line;

    static void Describe(Engine::TypeBuilder<TutorialUI>& t);
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnLevelStart();

private:
    Engine::SignalHub* m_signalBus = nullptr;  // injected
};

}  // namespace Tovik
