#pragma once
// The loading cover shown while a level scene starts (when the configuration asks for it), hidden when
// the level starts.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIView.h"

namespace Zelbo {
struct GameConfig;
}

namespace Yandle {

class LoadUI : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UIView> view;

    static void Describe(Engine::TypeBuilder<LoadUI>& t);
    void Awake() override;
    void HideView();

private:
    Zelbo::GameConfig* m_gameConfig = nullptr;  // injected
};

}  // namespace Yandle
