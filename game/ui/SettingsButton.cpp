/*
 * Keeps an on/off state on top of the press animation inherited from SimpleButton. A click flips
 * `_on` while SetOn assigns it, and both end in TweenFill, which moves the image's fill towards
 * the new state.
 */
#include "game/ui/SettingsButton.h"

#include "engine/tween/Tweens.h"

namespace Tovik {

void SettingsButton::Describe(Engine::TypeBuilder<SettingsButton>& t) {
    t.Base<SimpleButton>();
    t.Field("settingsFillImg", &SettingsButton::settingsFillImg);
    t.Field("fillDuration", &SettingsButton::fillDuration);
}

void SettingsButton::OnClick() {
    SimpleButton::OnClick();
    _on = !_on;
    TweenFill();
}

void SettingsButton::SetOn(bool value) {
    _on = value;
    TweenFill();
}

void SettingsButton::TweenFill() {
    if (!settingsFillImg) return;
    // The callbacks capture a reference to the image instead of `this` and test it at each call,
    // so an image destroyed mid-tween is not touched.
    Engine::Ref<Engine::UIImage> fill = settingsFillImg;
    Engine::Tweens::FloatTo([fill] { return fill ? fill->fillAmount : 0.0f; },
                            [fill](float v) {
                                if (fill) fill->fillAmount = v;
                            },
                            _on ? 1.0f : 0.0f, fillDuration, fill.Get());
}

ZELBO_COMPONENT(SettingsButton, "Tovik.SettingsButton");

}  // namespace Tovik
