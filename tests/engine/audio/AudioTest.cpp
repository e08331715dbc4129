// The audio service inside a runtime: sounds by name, their variation, the mute, the pause and real time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "support/Fixtures.h"

using Engine::Audio;

namespace {

/// Writes a 16-bit PCM WAV file: `channels` interleaved, `frames` frames of `value`.
void WriteWav(const std::filesystem::path& file, int rate, int channels, int frames, float value) {
    std::ofstream out(file, std::ios::binary);
    // Both helpers write the value's bytes as they lie in memory, which gives the little-endian
    // order of WAV on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes per sample and channel: 2205 mono frames make 4410 bytes.
    const uint32_t bytes = static_cast<uint32_t>(frames * channels * 2);
    out << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of remaining headers, then
    // the samples.
    u32(36 + bytes);
    out << "WAVEfmt ";
    // The format chunk is 16 bytes long; format 1 is plain PCM, followed by the channel count and
    // the frame rate.
    u32(16), u16(1), u16(static_cast<uint16_t>(channels)), u32(static_cast<uint32_t>(rate));
    // Bytes per second, bytes per frame and bits per sample. Stereo at 44100 gives 176400, 4 and
    // 16.
    u32(static_cast<uint32_t>(rate * channels * 2)), u16(static_cast<uint16_t>(channels * 2)), u16(16);
    out << "data";
    u32(bytes);
    // The value must lie within -1..1 to fit 16 bits; the cast drops the fraction, so 0.25 becomes
    // 8191.
    for (int i = 0; i < frames * channels; ++i)
        u16(static_cast<uint16_t>(static_cast<int16_t>(value * 32767)));
}

// Sound files and their descriptions in a temporary folder. The tests declare it before the
// harness that reads from it, so the folder is removed after the harness is gone.
struct AudioAssets {
    TempDir dir;
    AudioAssets() {
        const auto audio = dir.path / "Audio";
        std::filesystem::create_directories(audio);
        WriteWav(audio / "Tick.wav", 22050, 1, 2205, 0.25f);  // 0.1 s
        WriteWav(audio / "Wide.wav", 44100, 2, 4410, 0.5f);   // 0.1 s, stereo
        WriteWav(audio / "Loop.wav", 22050, 1, 22050, 0.1f);
        std::ofstream(audio / "Tick.json") << R"({"type": "Sound", "clips": ["Audio/Tick"]})";
        // Tick, Wide and Soft have clearly different levels, so a listener can tell from the
        // output which of them was picked.
        WriteWav(audio / "Soft.wav", 22050, 1, 2205, 0.1f);
        std::ofstream(audio / "Varied.json")
            << R"({"type": "Sound", "clips": ["Audio/Tick", "Audio/Wide", "Audio/Soft"], "volume": 0.5,
                   "volumeVariation": 0.2, "pitchVariation": 0.1})";
        std::ofstream(audio / "Music.json") << R"({"type": "Sound", "clips": ["Audio/Loop"], "volume": 0.8})";
        std::ofstream(audio / "NoClip.json") << R"({"type": "Sound", "clips": []})";
        std::ofstream(audio / "Missing.json") << R"({"type": "Sound", "clips": ["Audio/Nowhere"]})";
        std::ofstream(audio / "Broken.wav") << "not a sound";
        std::ofstream(audio / "Broken.json") << R"({"type": "Sound", "clips": ["Audio/Broken"]})";
    }
};

// Records the names of sounds for as long as it lives. The observer holds a pointer to this
// object, so it must not be copied or moved, and the destructor has to unregister it.
struct Heard {
    std::vector<std::string> names;
    int handle;
    Heard() {
        handle = Audio::AddObserver(
            [this](const std::string& n, bool music) { names.push_back(n + (music ? " (music)" : "")); });
    }
    ~Heard() { Audio::RemoveObserver(handle); }
};

}  // namespace

TEST(Audio, ClipsOfAnyLayoutArriveAsMonoAtTheirRate) {
    AudioAssets a;
    const auto wide = Engine::AudioClip::LoadFile(a.dir.path / "Audio" / "Wide.wav");
    EXPECT_EQ(wide->rate, 44100);
    // The file holds 8820 values, two per frame; one sample per frame is left after the channels
    // are merged.
    ASSERT_EQ(wide->samples.size(), 4410u);
    EXPECT_NEAR(wide->samples[100], 0.5f, 1e-3);
    EXPECT_NEAR(wide->Seconds(), 0.1, 1e-9);
    for (const char* bad : {"Broken.wav", "Nowhere.wav"}) {
        try {
            Engine::AudioClip::LoadFile(a.dir.path / "Audio" / bad);
            // Records the failure but goes on, so the other file is still tried.
            ADD_FAILURE() << bad;
        } catch (const Engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

TEST(Audio, SoundsPlayByNameVariedWithoutRepeatingAClipAndObserversHearThem) {
    AudioAssets a;
    Fixture::Harness h(a.dir.path.string());
    Heard heard;
    Engine::Mixer* mixer = Audio::CurrentMixer();
    ASSERT_NE(mixer, nullptr);
    Audio::Play("Tick");
    Audio::Play("Tick");
    EXPECT_EQ(mixer->Effects(), 2);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"Tick", "Tick"}));
    mixer->StopAll();

    // Played alone, each play shows its clip by its level band, its volume inside the band and its
    // pitch by its length (0.1 s at pitch 1).
    std::vector<float> sample(4000);
    std::vector<int> clips;
    std::set<float> levels;
    std::set<int> lengths;
    for (int i = 0; i < 30; ++i) {
        Audio::Play("Varied");
        mixer->Mix(sample.data(), static_cast<int>(sample.size()));
        const float level = sample[20];
        // At the plain volume of 0.5 the clips come out at 0.25, 0.125 and 0.05. The limits lie
        // between these with room for the volume variation.
        clips.push_back(level > 0.15f ? 0 : level > 0.075f ? 1 : 2);  // Wide, Tick, Soft
        levels.insert(level);
        int length = 0;
        while (length < 4000 && sample[static_cast<size_t>(length)] != 0) ++length;
        lengths.insert(length);
        // Pitch 1.1 shortens 2205 samples to about 2005 and pitch 0.9 stretches them to 2450; two
        // samples are allowed for rounding.
        EXPECT_GE(length, 2205 / 1.1 - 2);
        EXPECT_LE(length, 2205 / 0.9 + 2);
    }
    for (size_t i = 1; i < clips.size(); ++i) EXPECT_NE(clips[i], clips[i - 1]) << i;
    EXPECT_EQ(std::set<int>(clips.begin(), clips.end()).size(), 3u);
    // These two checks show that volume and pitch really vary: many distinct levels, and lengths
    // that cover a good part of the roughly 445 samples possible.
    EXPECT_GT(levels.size(), 20u);
    EXPECT_GT(*lengths.rbegin() - *lengths.begin(), 200);

    Audio::PlayMusic("Music");
    Audio::PlayMusic("Music");
    EXPECT_EQ(heard.names.back(), "Music (music)");
    // Each varied sound ran out within its own mix, and music is not counted among the effects.
    EXPECT_EQ(mixer->Effects(), 0);
    EXPECT_NE(mixer->Music(), nullptr);
}

TEST(Audio, MutingStopsAtOnceRefusesPlaysAndBringsTheWantedMusicBack) {
    AudioAssets a;
    Fixture::Harness h(a.dir.path.string());
    Heard heard;
    Engine::Mixer* mixer = Audio::CurrentMixer();
    Audio::PlayMusic("Music");
    Audio::Play("Tick");
    Audio::SetMuted(true);
    EXPECT_TRUE(Audio::Muted());
    h.Frames(1);
    EXPECT_EQ(mixer->Effects(), 0);
    EXPECT_EQ(mixer->Music(), nullptr);
    // While muted, an effect is dropped for good, but the music calls still change which music is
    // wanted. Observers hear of none of them, so the list keeps its two entries.
    Audio::Play("Tick");
    Audio::StopMusic();
    Audio::PlayMusic("Music");
    EXPECT_EQ(mixer->Effects(), 0);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"Music (music)", "Tick"}));
    Audio::SetMuted(false);
    // Unmuting alone starts the wanted music, without another PlayMusic, and observers are told of
    // it as of a new start.
    EXPECT_NE(mixer->Music(), nullptr);
    EXPECT_EQ(heard.names.back(), "Music (music)");
}

TEST(Audio, SoundFollowsTheApplicationPauseAndRealTimeNotTheTimeScale) {
    AudioAssets a;
    Fixture::Harness h(a.dir.path.string());
    Engine::Mixer* mixer = Audio::CurrentMixer();
    // At this scale a sound that followed game time would still be playing after the seven frames
    // below.
    Engine::Time::SetTimeScale(0.05f);
    Audio::Play("Tick");
    h.Frames(7);  // 0.117 s of real time, 0.006 s of game time
    EXPECT_EQ(mixer->Effects(), 0);
    Audio::Play("Tick");
    h.runtime->SetPaused(true);
    // Twenty frames are a third of a second, more than three times the length of Tick, so only the
    // pause can keep it alive.
    h.Frames(20);
    EXPECT_EQ(mixer->Effects(), 1);
    h.runtime->SetPaused(false);
    h.Frames(7);
    EXPECT_EQ(mixer->Effects(), 0);
    // The time scale is global, so it is put back for the tests that follow.
    Engine::Time::SetTimeScale(1);
}

TEST(Audio, ASoundThatCannotLoadIsReportedOnceNamingTheFileAndStaysSilent) {
    AudioAssets a;
    Fixture::Harness h(a.dir.path.string());
    Heard heard;
    std::vector<std::string> errors;
    // The sink writes to a local vector, so it has to be removed before the test ends.
    const int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) {
        if (e.level == Engine::LogLevel::Error) errors.push_back(e.text);
    });
    const struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"Nowhere", "Audio/Nowhere.json"},
        {"NoClip", "NoClip.json: field 'clips': the sound has no clip"},
        {"Missing", "Nowhere.wav"},
        {"Broken", "Broken.wav: not a readable sound file"},
    };
    for (const auto& c : cases) {
        errors.clear();
        Audio::Play(c.name);
        Audio::PlayMusic(c.name);
        // Two calls and a single error: the failure is remembered by name and shared between
        // effects and music.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
    Engine::Log::RemoveSink(sink);
    EXPECT_TRUE(heard.names.empty());
    EXPECT_EQ(Audio::CurrentMixer()->Effects(), 0);
}

TEST(Audio, TheSoundCardDeviceKeepsItsQueueAFewFramesAhead) {
    // The driver must be chosen before the device is opened; the dummy one needs no sound
    // hardware.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::SdlAudioDevice device(Audio::kRate);
    EXPECT_EQ(device.Driver(), "dummy");
    const int ahead = device.Wanted(1.0 / 60);
    // Three frames at 60 per second are only 0.05 s, so the lower limit of 0.1 s decides.
    EXPECT_EQ(ahead, static_cast<int>(0.1 * Audio::kRate));  // at least 100 ms
    device.SetPaused(true);  // held: nothing drains while it waits
    const std::vector<float> samples(static_cast<size_t>(ahead), 0.0f);
    device.Submit(samples.data(), 1000);
    // The wanted amount is the target less what is already queued.
    EXPECT_EQ(device.Wanted(1.0 / 60), ahead - 1000);
    device.Submit(samples.data(), ahead - 1000);
    EXPECT_EQ(device.Wanted(1.0 / 60), 0);
    // After slow frames it keeps three of them queued.
    EXPECT_EQ(device.Wanted(0.05), static_cast<int>(0.15 * Audio::kRate) - ahead);
}
