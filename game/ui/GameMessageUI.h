#pragma once
// A centred message banner shown for 2 seconds on each game message.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIView.h"
#include "game/PresentationSignals.h"

namespace Zelbo {
struct GameConfig;
}

namespace Tovik {

class GameMessageUI : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UIView> view;
    Engine::Ref<Engine::UIText> message;

    static void Describe(Engine::TypeBuilder<GameMessageUI>& t);

    void GameMessage(const Zelbo::GameMessageSignal& signal);
    void Hide();
    /// Hides the banner at once and shows it again with its animation.
    void ShowMessage();

private:
    Zelbo::GameConfig* _gameConfig = nullptr;  // injected
};

}  // namespace Tovik
