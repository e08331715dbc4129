#pragma once
// The platform's sound: effects played by name, several at once, each varied a little; one music track
// looped, cross-fading into the next; a music level the game may lower (under a slow-motion aim) and
// raise again; a mute that stops everything at once and refuses further plays until it is lifted.
//
// A sound name is a record, assets/Audio/NAME.json (see SoundCue.h); its clips are WAV files beside it.
// Sound runs in real time: it follows the application's pause (a hidden window holds the music) but not
// the game's time scale. Headless runs and windows without a sound card play into a silent device that
// takes every request and mixes as a heard run would; the observers see every play the mute let
// through, which is how the runner's report lists what would be heard. A window run hands the service
// its sound card with UseDevice (a browser build would do so on the player's first touch).
//
// Main thread only; the device is fed from the main thread once per frame.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace Engine {

class Mixer;

class Audio {
public:
    /// Samples per second of the mix.
    static constexpr int kRate = 22050;

    /// Plays the sound once; `volume` and `pitch` multiply the cue's own and its random variation.
    static void Play(const std::string& name, float volume = 1, float pitch = 1);
    /// Loops the sound's first clip as the music; the same track again keeps playing.
    static void PlayMusic(const std::string& name, float fadeSeconds = 1);
    static void StopMusic(float fadeSeconds = 1);
    /// Moves the music's level (1 is its authored volume) to `level` over `seconds` of real time.
    static void SetMusicLevel(float level, float seconds);
    /// Muting stops what plays at once; while muted, plays are refused and the wanted music is only
    /// remembered, so that it comes back when the mute is lifted.
    static void SetMuted(bool muted);
    static bool Muted();

    /// Sends the mix to `device` from now on (the silent device otherwise).
    static void UseDevice(std::unique_ptr<AudioDevice> device);
    /// The running runtime's mixer (nullptr without one).
    static Mixer* CurrentMixer();

    /// Called for every play that was let through: the sound's name, and whether it is music.
    using Observer = std::function<void(const std::string& name, bool music)>;
    static int AddObserver(Observer observer);
    static void RemoveObserver(int handle);
};

}  // namespace Engine
