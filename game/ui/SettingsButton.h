#pragma once
// An on/off toggle built on SimpleButton: each click plays the press animation and flips the state,
// shown by the fill of an image (1 on, 0 off). It changes no setting of the game by itself.
#include "game/ui/SimpleButton.h"

namespace Tovik {

class SettingsButton : public SimpleButton {
public:
    Engine::Ref<Engine::UIImage> settingsFillImg;
    float fillDuration = 0.5f;

    static void Describe(Engine::TypeBuilder<SettingsButton>& t);
    void OnClick() override;

    bool On() const { return _on; }
    void SetOn(bool value);

private:
    void TweenFill();
    bool _on = false;
};

}  // namespace Tovik
