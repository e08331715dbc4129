#pragma once
// The in-level heads-up display: current and next level at the ends of the progress bar, the score and
// the entity counter with its icon. It mirrors the stored progress when the signals announce a change,
// shows itself when a level starts and hides when the level is completed.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIView.h"
#include "game/PresentationSignals.h"

namespace Zelbo {
class StorageManager;
}

namespace Tovik {

class UIUtils;

class GameUI : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::UIText> currentLevel;
    Engine::Ref<Engine::UIText> nextLevel;
    Engine::Ref<Engine::UIProgressBar> progressor;
    Engine::Ref<Engine::UIView> gameView;
    Engine::Ref<Engine::UIText> scoreText;
    Engine::Ref<Engine::UIImage> entityImg;
    Engine::Ref<Engine::UIText> entityText;

    static void Describe(Engine::TypeBuilder<GameUI>& t);

    int Score() const { return _score; }
    void SetScore(int value);
    int Entity() const { return _entity; }
    /// Shows the value over the stored total, read now ("3/12").
    void SetEntity(int value);

    void StatusUpdate(const Zelbo::ProgressUpdateSignal& signal);
    void ShowUI();
    void HideUI();
    void ScoreUpdate();
    void EntityUpdate();

private:
    Zelbo::StorageManager* _storageManager = nullptr;  // injected
    UIUtils* _utils = nullptr;                         // injected
    int _score = 0;
    int _entity = 0;
};

}  // namespace Tovik
