/*
 * Mirrors StorageManager in the level display: signals say that something changed, and the
 * handlers read the new score, entity count and level from storage. Only the progress value
 * travels in its signal. _score and _entity hold what is on screen, which lets the handlers
 * compare or count from the shown value to the stored one.
 */
#include "game/ui/GameUI.h"

#include "engine/tween/Tweens.h"
#include "game/LevelSignals.h"
#include "game/StorageManager.h"
#include "game/ui/UIUtils.h"

namespace Tovik {

using namespace Zelbo;

void GameUI::Describe(Engine::TypeBuilder<GameUI>& t) {
    t.Inject("_storageManager", &GameUI::_storageManager);
    t.Inject("_utils", &GameUI::_utils);
    t.Listen<ProgressUpdateSignal, &GameUI::StatusUpdate>();
    t.Listen<LevelStartSignal, &GameUI::ShowUI>();
    t.Listen<LevelCompleteSignal, &GameUI::HideUI>();
    t.Listen<ScoreUpdateSignal, &GameUI::ScoreUpdate>();
    t.Listen<EntityUpdateSignal, &GameUI::EntityUpdate>();
    t.Field("currentLevel", &GameUI::currentLevel);
    t.Field("nextLevel", &GameUI::nextLevel);
    t.Field("progressor", &GameUI::progressor);
    t.Field("gameView", &GameUI::gameView);
    t.Field("scoreText", &GameUI::scoreText);
    t.Field("entityImg", &GameUI::entityImg);
    t.Field("entityText", &GameUI::entityText);
    t.Method("ShowUI", &GameUI::ShowUI);
    t.Method("HideUI", &GameUI::HideUI);
}

void GameUI::SetScore(int value) {
    _score = value;
    scoreText->SetText(std::to_string(value));
}

void GameUI::SetEntity(int value) {
    _entity = value;
    entityText->SetText(std::to_string(value) + "/" + std::to_string(_storageManager->TotalEntities()));
}

void GameUI::StatusUpdate(const ProgressUpdateSignal& signal) {
    progressor->SetValue(signal.Progress);
}

void GameUI::ShowUI() {
    progressor->SetValue(0);
    currentLevel->SetText(std::to_string(_storageManager->CurrentLevel()));
    // The next level is simply the current one plus one: 7 on the left gives 8 on the right.
    nextLevel->SetText(std::to_string(_storageManager->CurrentLevel() + 1));
    gameView->Show();
    _storageManager->SetCurrentEntity(0);
}

void GameUI::HideUI() {
    gameView->Hide();
}

void GameUI::ScoreUpdate() {
    // Counts from the shown score, and SetScore stores every step, so a later update carries on
    // from what the player sees.
    StartRoutine(_utils->IncrementScore(
        _score, _storageManager->CurrentScore(), 0.25f, [this](int v) { SetScore(v); }, nullptr));
}

void GameUI::EntityUpdate() {
    // The icon pulses only when the count rises, not on a reset to 0. The two yoyo loops take it
    // to double size and back, half a second in all. The test has to precede SetEntity, which
    // overwrites the shown count.
    if (_entity < _storageManager->CurrentEntity())
        Engine::Tweens::ScaleTo(entityImg->Object(), 2.0f, 0.25f)
            .SetEase(Engine::Ease::InCirc)
            .SetLoops(2, Engine::LoopType::Yoyo);
    SetEntity(_storageManager->CurrentEntity());
}

ZELBO_COMPONENT(GameUI, "Tovik.GameUI");

}  // namespace Tovik
