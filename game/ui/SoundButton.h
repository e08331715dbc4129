#pragma once
// The start screen's speaker: each click plays the press animation and turns the game's sound off or
// back on, showing the speaker's on or off picture on `buttonImage`.
#include <string>

#include "game/ui/SimpleButton.h"

namespace Zelbo {

class SoundManager;

class SoundButton : public Tovik::SimpleButton {
public:
    std::string onSprite = "Sprites/sound_on";
    std::string offSprite = "Sprites/sound_off";

    static void Describe(Engine::TypeBuilder<SoundButton>& t);
    void OnEnable() override;
    void OnClick() override;

private:
    void ShowState();
    SoundManager* _soundManager = nullptr;  // injected
};

}  // namespace Zelbo
