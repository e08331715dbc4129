/*
 * Keeps the stored sound switch and the audio service's mute state in step.
 */
#include "game/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/platform/PreferenceStore.h"

namespace Zelbo {

void SoundManager::Initialize() {
    Engine::Audio::SetMuted(!SoundOn());
}

// The fallback of 1 makes a store without the key count as sound on.
bool SoundManager::SoundOn() const {
    return Engine::PreferenceStore::Current().GetInt(SOUND_KEY, 1) != 0;
}

void SoundManager::SetSoundOn(bool on) {
    Engine::PreferenceStore::Current().SetInt(SOUND_KEY, on ? 1 : 0);
    Engine::Audio::SetMuted(!on);
}

}  // namespace Zelbo
