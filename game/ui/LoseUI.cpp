/*
 * Runs the level-failed screen: LevelFailSignal starts a delay, ShowView then fills in the text
 * and grows the panel, and the button fires LevelLoadSameSignal. The button's click handler is
 * attached only while the component is enabled.
 */
#include "game/ui/LoseUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"
#include "game/GameConfig.h"
#include "game/LevelSignals.h"
#include "game/StorageManager.h"

namespace Tovik {

using namespace Zelbo;

void LoseUI::Describe(Engine::TypeBuilder<LoseUI>& t) {
    t.Inject("_signalBus", &LoseUI::_signalBus);
    t.Inject("_gameConfig", &LoseUI::_gameConfig);
    t.Inject("_storageManager", &LoseUI::_storageManager);
    t.Listen<LevelFailSignal, &LoseUI::ShowViewAfter>();
    t.Field("losePnl", &LoseUI::losePnl);
    t.Field("view", &LoseUI::view);
    t.Field("levelCompleteText", &LoseUI::levelCompleteText);
    t.Field("loadNextButton", &LoseUI::loadNextButton);
    t.Method("ShowView", &LoseUI::ShowView);
    t.Method("LoseButtonClick", &LoseUI::LoseButtonClick);
}

void LoseUI::OnEnable() {
    // The handle is kept because OnDisable needs it to remove this same handler.
    _click = loadNextButton->onClick.Add([this] { LoseButtonClick(); });
}

void LoseUI::OnDisable() {
    if (loadNextButton) loadNextButton->onClick.Remove(_click);
}

void LoseUI::ShowViewAfter() {
    // ShowView is called by the name registered in Describe, so both strings must agree.
    Invoke("ShowView", _gameConfig->visualSettings.showLoseUIAfter);
}

void LoseUI::ShowView() {
    if (auto* text = levelCompleteText->Object()->GetComponent<Engine::UIText>())
        text->SetText("LEVEL " + std::to_string(_storageManager->CurrentLevel()) + " FAIL");
    losePnl->SetLocalScale(Engine::Vec3(0));
    Engine::SceneObject* button = loadNextButton->Object();
    // The button stays inactive until the panel is fully open, so it cannot be clicked during the
    // growth.
    button->SetActive(false);
    levelCompleteText->Restart();
    // The callback runs a quarter of a second later and tests this Ref in case the button is gone.
    Engine::Ref<Engine::SceneObject> buttonRef(button);
    Engine::Tweens::ScaleTo(losePnl.Get(), 1.0f, 0.25f).SetEase(Engine::Ease::InCirc).OnComplete([buttonRef] {
        if (buttonRef) buttonRef->SetActive(true);
    });
    view->Show();
}

void LoseUI::LoseButtonClick() {
    view->Hide(true);
    _signalBus->Fire(LevelLoadSameSignal{});
}

ZELBO_COMPONENT(LoseUI, "Tovik.LoseUI");

}  // namespace Tovik
