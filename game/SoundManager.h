#pragma once
// The game's sound switch: on unless the player turned it off, kept in the preference store under
// "SOUNDKEY" (1 on, 0 off) so that it survives a restart, and applied to the audio service when the
// project starts. Turning it off stops what plays at once. Haptics keep their own switch.
#include "engine/di/ServiceRoles.h"

namespace Zelbo {

class SoundManager : public Engine::IInitializable {
public:
    static constexpr const char* SOUND_KEY = "SOUNDKEY";

    void Initialize() override;
    bool SoundOn() const;
    void SetSoundOn(bool on);
};

}  // namespace Zelbo
