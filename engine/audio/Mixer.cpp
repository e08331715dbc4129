/*
 * Mixes effects and music into one mono stream, pulled block by block through Mix or moved on
 * unheard through Skip. Each voice walks a fractional position through its clip, scaled by its own
 * gain ramp. Stopping only flags a voice and ramps it to zero; MixAll removes it once MixInto
 * reports its end. Skip follows the same rules but jumps ahead where the position arithmetic is
 * exact, so voices end at the same sample either way.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

// Starts from the present value, so a ramp redirected halfway does not jump. With no samples to go
// the value is set at once.
void Mixer::Ramp::To(float to, int samples) {
    target = to;
    left = std::max(0, samples);
    if (left == 0) value = to;
    step = left > 0 ? (to - value) / static_cast<float>(left) : 0;
}

// Returns the value before stepping: from 1 to 0 over 4 samples it gives 1, 0.75, 0.5, 0.25, then
// 0. The last step assigns the target itself, so rounding cannot leave it slightly off.
float Mixer::Ramp::Next() {
    const float v = value;
    if (left > 0) value = --left == 0 ? target : value + step;
    return v;
}

// On a grid of 2^-30 a position below 2^22 has at most 52 significant bits, so each step lands exactly:
// the sum of many steps, done at once on the grid, is the same double as step after step.
constexpr int kGridBits = 30;

// Holds for a step of 0.5 (22050 Hz into 44100), but not for 44100 into 48000, where 0.91875 is no
// multiple of 2^-30; such voices move sample by sample.
bool Mixer::Voice::CanSkipSteady(double size) const {
    const double gridStep = std::ldexp(step, kGridBits), gridPosition = std::ldexp(position, kGridBits);
    return gridStep > 0 && gridStep == std::floor(gridStep) && gridPosition >= 0 &&
           gridPosition == std::floor(gridPosition) &&
           std::ldexp(size, kGridBits) + gridStep < std::ldexp(1.0, 52);
}

bool Mixer::Voice::SkipSteady(int count, double size) {
    const auto stepOnGrid = static_cast<int64_t>(std::ldexp(step, kGridBits));
    const auto sizeOnGrid = static_cast<int64_t>(std::ldexp(size, kGridBits));
    auto at = static_cast<int64_t>(std::ldexp(position, kGridBits));
    while (count > 0) {
        if (at >= sizeOnGrid) {
            if (!loop || size == 0) return false;
            position = std::fmod(position, size);
            at = static_cast<int64_t>(std::ldexp(position, kGridBits));
        }
        // The samples before the position reaches the end.
        const int64_t run = std::min<int64_t>((sizeOnGrid - at + stepOnGrid - 1) / stepOnGrid, count);
        // The run is rounded up: at position 8.5 of 10 with step 1 it takes 2 samples to pass the
        // end, leaving 10.5.
        at += run * stepOnGrid;
        count -= static_cast<int>(run);
        position = std::ldexp(static_cast<double>(at), -kGridBits);
    }
    // A one-shot that reaches its end exactly as the count runs out still counts as alive and is
    // removed by the next call, as in MixInto.
    return true;
}

template <bool kWrite>
bool Mixer::Voice::MixInto(float* out, int count, Ramp* level) {
    const std::vector<float>& s = clip->samples;
    const double size = static_cast<double>(s.size());
    [[maybe_unused]] bool steadyTried = false;
    for (int i = 0; i < count; ++i) {
        if constexpr (!kWrite) {
            // Once its gain stays put, a voice nobody hears changes nothing but its position.
            if (!steadyTried && gain.left == 0 && !(stopping && gain.value <= 0)) {
                // One try is enough: neither the step nor the gain changes any more during this
                // call.
                steadyTried = true;
                if (CanSkipSteady(size)) return SkipSteady(count - i, size);
            }
        }
        if (position >= size) {
            if (!loop || size == 0) return false;
            // Keeps the part beyond the end, so a loop does not drift, and copes with a step
            // longer than the clip.
            position = std::fmod(position, size);
        }
        const float g = gain.Next() * (level ? level->Next() : 1.0f);
        if constexpr (kWrite) {
            const size_t at = static_cast<size_t>(position);
            const float frac = static_cast<float>(position - static_cast<double>(at));
            // The sample after the last is the first again for a loop, silence for a one-shot.
            const float next = at + 1 < s.size() ? s[at + 1] : (loop ? s[0] : 0.0f);
            const float sample = s[at] + (next - s[at]) * frac;
            out[i] += sample * volume * g;
        }
        position += step;
        // The gain already holds the next sample's value, so a faded voice ends right after its
        // last audible sample.
        if (stopping && gain.value <= 0) return false;
    }
    return true;
}

int Mixer::Samples(float seconds) const {
    return static_cast<int>(std::lround(std::max(0.0f, seconds) * static_cast<float>(rate_)));
}

void Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    if (!clip || clip->samples.empty() || pitch <= 0) return;
    if (static_cast<int>(effects_.size()) >= kMaxVoices) effects_.erase(effects_.begin());
    Voice v;
    // Clip samples per output sample: a 22050 Hz clip at pitch 2 into 44100 Hz gives 1. Computed
    // before the clip is moved away.
    v.step = pitch * static_cast<double>(clip->rate) / rate_;
    v.clip = std::move(clip);
    v.volume = volume;
    effects_.push_back(std::move(v));
}

const AudioClip* Mixer::Music() const {
    return music_.empty() || music_.back().stopping ? nullptr : music_.back().clip.get();
}

void Mixer::PlayMusic(std::shared_ptr<const AudioClip> clip, float volume, float fadeSeconds) {
    if (!clip || clip->samples.empty()) return;
    const int fade = Samples(fadeSeconds);
    // Only the last voice can be the current track; if it was fading out, its ramp turns back up
    // from where it is.
    if (!music_.empty() && music_.back().clip == clip) {
        Voice& current = music_.back();
        current.stopping = false;
        current.volume = volume;
        current.gain.To(1, fade);
        return;
    }
    // Must come before the new voice is added, or that voice would be stopped too.
    StopMusic(fadeSeconds);
    Voice v;
    v.step = static_cast<double>(clip->rate) / rate_;
    v.clip = std::move(clip);
    v.volume = volume;
    v.loop = true;
    v.gain.value = 0;
    v.gain.To(1, fade);
    music_.push_back(std::move(v));
}

void Mixer::StopMusic(float fadeSeconds) {
    // Even a fade of zero gets the short ramp.
    const int fade = std::max(Samples(fadeSeconds), Samples(kStopSeconds));
    for (Voice& v : music_) {
        // A track already fading keeps its own ramp; a new one would prolong the fade.
        if (v.stopping) continue;
        v.stopping = true;
        v.gain.To(0, fade);
    }
}

void Mixer::SetMusicLevel(float level, float seconds) {
    musicLevel_.To(std::clamp(level, 0.0f, 1.0f), Samples(seconds));
}

// Unlike StopMusic, this also replaces fades under way, so a long one is cut short.
void Mixer::StopAll() {
    const int fade = Samples(kStopSeconds);
    for (auto* voices : {&effects_, &music_})
        for (Voice& v : *voices) {
            v.stopping = true;
            v.gain.To(0, fade);
        }
}

template <bool kWrite>
void Mixer::MixAll(std::vector<Voice>& voices, float* out, int count, Ramp* level) {
    for (auto it = voices.begin(); it != voices.end();) {
        // Every voice reads the shared music level from where this call began.
        Ramp own = level ? *level : Ramp{};
        const bool more = it->MixInto<kWrite>(out, count, level ? &own : nullptr);
        it = more ? it + 1 : voices.erase(it);
    }
}

void Mixer::Mix(float* out, int count) {
    std::fill(out, out + count, 0.0f);
    MixAll<true>(effects_, out, count, nullptr);
    MixAll<true>(music_, out, count, &musicLevel_);
    // The voices used copies of the level, so it moves on here, once per sample whatever the
    // number of tracks.
    for (int i = 0; i < count; ++i) musicLevel_.Next();
    for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::Skip(int count) {
    // The music level only scales what is written: skipped, the voices need none.
    MixAll<false>(effects_, nullptr, count, nullptr);
    MixAll<false>(music_, nullptr, count, nullptr);
    // Stops early because a finished ramp no longer changes.
    for (int i = 0; i < count && musicLevel_.left > 0; ++i) musicLevel_.Next();
}

}  // namespace Engine
