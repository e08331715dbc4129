#pragma once
// The software mixer behind the audio service: effects played at once with their own volume and pitch,
// one looping music track that cross-fades into the next, a music level that can be lowered and raised
// smoothly, and a stop that ramps everything down in a few milliseconds so that it never clicks. It
// knows no device and no clock: whoever owns it asks for the next samples.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class Mixer {
public:
    /// Effects sounding at once; a new one beyond this ends the oldest.
    static constexpr int kMaxVoices = 16;
    /// Seconds of the ramp that stops a sound without a click.
    static constexpr float kStopSeconds = 0.008f;

    explicit Mixer(int rate) : rate_(rate) {}
    int Rate() const { return rate_; }

    /// Plays `clip` once; `pitch` 2 is an octave up (and twice as short).
    void Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch);
    /// Loops `clip` as the music, fading out the track before it over the same `fadeSeconds`. The track
    /// already playing keeps playing (a fade out under way is turned back up).
    void PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, float fadeSeconds);
    void StopMusic(float fadeSeconds);
    /// Moves the music's level (a factor on its volume, 1 at start) to `level` over `seconds`.
    void SetMusicLevel(float level, float seconds);
    /// Ends every effect and the music at once (with the short ramp).
    void StopAll();

    /// Writes the next `count` mono samples, in -1..1.
    void Mix(float* out, int count);
    /// Moves every sound on by `count` samples exactly as Mix would (the same sounds end at the same
    /// sample), computing none: for an output nobody hears.
    void Skip(int count);

    int Effects() const { return static_cast<int>(effects_.size()); }
    /// The clip the music is heading to (nullptr when none or fading out).
    const AudioClip* Music() const;
    float MusicLevel() const { return musicLevel_.value; }

private:
    struct Ramp {
        float value = 1, target = 1, step = 0;
        int left = 0;  // samples until `target`
        void To(float to, int samples);
        float Next();
    };
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0;
        double step = 1;
        float volume = 1;
        Ramp gain;
        bool loop = false;
        bool stopping = false;
        /// Adds this voice into `out` scaled by `level` (a ramp per sample), or with `kWrite` false only
        /// moves it on; false once it has ended.
        template <bool kWrite>
        bool MixInto(float* out, int count, Ramp* level);
        /// Whether the steps of this voice add up exactly (see SkipSteady).
        bool CanSkipSteady(double size) const;
        /// Moves a voice whose gain stays put on by `count` samples at once, exactly as sample by
        /// sample; false once it has ended.
        bool SkipSteady(int count, double size);
    };
    int Samples(float seconds) const;
    template <bool kWrite>
    static void MixAll(std::vector<Voice>& voices, float* out, int count, Ramp* level);

    int rate_;
    std::vector<Voice> effects_;
    std::vector<Voice> music_;  // the current track last, tracks fading out before it
    Ramp musicLevel_;
};

}  // namespace Engine
