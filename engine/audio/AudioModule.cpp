// The audio service of a runtime: one mixer and one device, fed at the end of every frame.
#include <map>
#include <random>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundCue.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeModule.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"

namespace Engine {
namespace {

// Kept outside the modules, so observers stay registered when one runtime ends and another begins.
std::map<int, Audio::Observer>& Observers() {
    static std::map<int, Audio::Observer> observers;
    return observers;
}

// Runs the observers in the order they were added. An observer must not remove itself from inside
// the call, as that would invalidate the iterator of this loop.
void Notify(const std::string& name, bool music) {
    for (const auto& [handle, observer] : Observers()) observer(name, music);
}

class AudioModule;
// The module the static Audio functions act on; while it is null they do nothing.
AudioModule* g_current = nullptr;

class AudioModule final : public RuntimeModule {
public:
    // A new module takes over and remembers the one before it, which becomes current again when
    // this one ends. This relies on modules ending in reverse order of creation.
    AudioModule() : previous_(g_current) { g_current = this; }
    ~AudioModule() override {
        if (g_current == this) g_current = previous_;
    }

    void Play(const std::string& name, float volume, float pitch) {
        if (muted_) return;
        const SoundCue* cue = Cue(name);
        if (!cue) return;
        auto clip = Clip(name, *cue, true);
        if (!clip) return;
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        // Variation only lowers the volume: a cue at 0.8 with variation 0.5 and a draw of 0.5
        // gives 0.8 * 0.75 = 0.6.
        const float v = cue->volume * (1 - cue->volumeVariation * unit(random_));
        // The draw is stretched from 0..1 to -1..1, so a variation of 0.05 gives a pitch between
        // 0.95 and 1.05.
        const float p = 1 + cue->pitchVariation * (2 * unit(random_) - 1);
        mixer_.Play(std::move(clip), v * volume, p * pitch);
        Notify(name, false);
    }

    void PlayMusic(const std::string& name, float fadeSeconds) {
        // Stored before the mute check, so that a track asked for while muted starts once the
        // sound is back.
        music_ = name;
        if (muted_) return;
        const SoundCue* cue = Cue(name);
        if (!cue) return;
        if (auto clip = Clip(name, *cue, false)) {
            mixer_.PlayMusic(std::move(clip), cue->volume, fadeSeconds);
            Notify(name, true);
        }
    }

    void StopMusic(float fadeSeconds) {
        music_.clear();
        mixer_.StopMusic(fadeSeconds);
    }

    // Muting stops what sounds now; unmuting fades the wanted track in over one second, from its
    // start if its voice is gone. Effects asked for in between are lost. An unchanged value
    // returns early, so it does not disturb the music.
    void SetMuted(bool muted) {
        if (muted == muted_) return;
        muted_ = muted;
        if (muted)
            mixer_.StopAll();
        else if (!music_.empty())
            PlayMusic(music_, 1);
    }

    bool Muted() const { return muted_; }
    Mixer& GetMixer() { return mixer_; }
    void UseDevice(std::unique_ptr<AudioDevice> device) {
        device_ = std::move(device);
        // The new device takes on the current pause state, which it would otherwise learn only at
        // the next change.
        device_->SetPaused(paused_);
    }

    void Paused(bool paused) override {
        paused_ = paused;
        device_->SetPaused(paused);
    }

    // Last in the frame, so that what the frame asked for is heard with it.
    void EndFrame() override {
        // While paused neither device nor mixer is asked for anything, so every sound resumes
        // where it stood.
        if (paused_) return;
        const int count = device_->Wanted(Time::UnscaledDeltaTime());
        if (count <= 0) return;
        if (!device_->Heard()) {
            mixer_.Skip(count);
            return;
        }
        buffer_.resize(static_cast<size_t>(count));
        mixer_.Mix(buffer_.data(), count);
        device_->Submit(buffer_.data(), count);
    }

private:
    // A sound that cannot be loaded is reported once and then stays silent.
    const SoundCue* Cue(const std::string& name) {
        // Clip adds to this set too, so one clip that fails to load silences the whole name for
        // the life of this module.
        if (failed_.count(name)) return nullptr;
        try {
            return Resources::Load<SoundCue>("Audio/" + name).get();
        } catch (const std::exception& e) {
            failed_.insert(name);
            Log::Error(std::string("Sound '") + name + "': " + e.what());
            return nullptr;
        }
    }

    // One of the cue's clips, never the one it played last when it has others.
    std::shared_ptr<const AudioClip> Clip(const std::string& name, const SoundCue& cue, bool vary) {
        // The cue's file name only for an error: naming it asks the file system, on every play.
        const auto file = [&] { return Resources::DisplayName(Resources::FileOf("Audio/" + name)); };
        if (cue.clips.empty()) {
            failed_.insert(name);
            Log::Error(file() + ": field 'clips': the sound has no clip");
            return nullptr;
        }
        size_t index = 0;
        if (vary && cue.clips.size() > 1) {
            const auto last = lastClip_.find(name);
            // The remembered index is checked against the present list, which may be shorter than
            // at the last play.
            const bool avoid = last != lastClip_.end() && last->second < cue.clips.size();
            // Draws from one clip fewer and steps over the last one: with three clips and last
            // index 1 the draw is 0 or 1, and 1 becomes 2. The others stay equally likely. Music
            // passes `vary` as false and takes the first clip.
            std::uniform_int_distribution<size_t> pick(0, cue.clips.size() - (avoid ? 2 : 1));
            index = pick(random_);
            if (avoid && index >= last->second) ++index;
            lastClip_[name] = index;
        }
        try {
            return AudioClip::Load(cue.clips[index]);
        } catch (const std::exception& e) {
            failed_.insert(name);
            Log::Error(file() + ": field 'clips': " + e.what());
            return nullptr;
        }
    }

    AudioModule* previous_;
    Mixer mixer_{Audio::kRate};
    // Starts silent rather than null, so the frame code can use it without a check.
    std::unique_ptr<AudioDevice> device_ = std::make_unique<SilentAudioDevice>(Audio::kRate);
    bool muted_ = false;
    bool paused_ = false;
    std::string music_;  // the track wanted, kept while muted
    std::vector<float> buffer_;
    std::set<std::string> failed_;
    std::map<std::string, size_t> lastClip_;
    // Its own generator: varying a sound never moves the game's shared random sequence.
    std::mt19937 random_{0x5a1b0u};
};

// Registration happens as a side effect of initializing this constant, whose value nobody here
// reads.
[[maybe_unused]] const bool kRegistered = RuntimeModules::Register(
    FrameStage::Audio, [] { return std::unique_ptr<RuntimeModule>(new AudioModule()); });

}  // namespace

void Audio::Play(const std::string& name, float volume, float pitch) {
    if (g_current) g_current->Play(name, volume, pitch);
}
void Audio::PlayMusic(const std::string& name, float fadeSeconds) {
    if (g_current) g_current->PlayMusic(name, fadeSeconds);
}
void Audio::StopMusic(float fadeSeconds) {
    if (g_current) g_current->StopMusic(fadeSeconds);
}
void Audio::SetMusicLevel(float level, float seconds) {
    if (g_current) g_current->GetMixer().SetMusicLevel(level, seconds);
}
void Audio::SetMuted(bool muted) {
    if (g_current) g_current->SetMuted(muted);
}
bool Audio::Muted() {
    return g_current && g_current->Muted();
}
void Audio::UseDevice(std::unique_ptr<AudioDevice> device) {
    // A null device is ignored and the present one stays, which keeps device_ non-null.
    if (g_current && device) g_current->UseDevice(std::move(device));
}
// The pointer is good only as long as the current module lives.
Mixer* Audio::CurrentMixer() {
    return g_current ? &g_current->GetMixer() : nullptr;
}
// Handles count up from 1 and are not reused, so removing a stale one cannot hit a newer observer.
int Audio::AddObserver(Observer observer) {
    static int next = 0;
    Observers()[++next] = std::move(observer);
    return next;
}
void Audio::RemoveObserver(int handle) {
    Observers().erase(handle);
}

}  // namespace Engine
