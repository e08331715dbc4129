#pragma once
// A status banner that shows the text of each game message, or switches itself off in video-test builds.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIView.h"
#include "game/PresentationSignals.h"

namespace Zelbo {
struct GameConfig;
}

namespace Tovik {

class CountdownUI : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UIView> statusView;
    Engine::Ref<Engine::UIText> statusText;

    static void Describe(Engine::TypeBuilder<CountdownUI>& t);
    void ShowCount(const Zelbo::GameMessageSignal& signal);

private:
    Zelbo::GameConfig* m_gameConfig = nullptr;  // injected
};

}  // namespace Tovik
