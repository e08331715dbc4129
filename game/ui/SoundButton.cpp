/*
 * Toggles the sound through SoundManager, which holds the only copy of the state. ShowState reads
 * it back to choose the sprite, both after a click and at each enable, so a change made elsewhere
 * shows when the button is next enabled.
 */
#include "game/ui/SoundButton.h"

#include "engine/ui/UIImage.h"
#include "game/SoundManager.h"

namespace Zelbo {

void SoundButton::Describe(Engine::TypeBuilder<SoundButton>& t) {
    t.Base<Tovik::SimpleButton>();
    t.Field("onSprite", &SoundButton::onSprite);
    t.Field("offSprite", &SoundButton::offSprite);
    t.Inject("_soundManager", &SoundButton::_soundManager);
}

void SoundButton::OnEnable() {
    SimpleButton::OnEnable();
    ShowState();
}

void SoundButton::OnClick() {
    SimpleButton::OnClick();
    _soundManager->SetSoundOn(!_soundManager->SoundOn());
    ShowState();
}

void SoundButton::ShowState() {
    if (buttonImage) buttonImage->sprite = _soundManager->SoundOn() ? onSprite : offSprite;
}

ZELBO_COMPONENT(SoundButton, "SoundButton");

}  // namespace Zelbo
