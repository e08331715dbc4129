#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"

using Engine::AudioClip;
using Engine::Mixer;

namespace {

std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int rate = 1000) {
    auto c = std::make_shared<AudioClip>();
    c->samples = std::move(samples);
    c->rate = rate;
    return c;
}

std::shared_ptr<const AudioClip> Constant(float value, int count, int rate = 1000) {
    return Clip(std::vector<float>(static_cast<size_t>(count), value), rate);
}

std::vector<float> Mix(Mixer& m, int count) {
    std::vector<float> out(static_cast<size_t>(count));
    m.Mix(out.data(), count);
    return out;
}

float LargestStep(const std::vector<float>& s, float from = 0) {
    float largest = std::abs(s[0] - from);
    for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest;
}

}  // namespace

TEST(Mixer, EffectsSoundTogetherWithTheirVolumeAndPitchAndEnd) {
    Mixer m(1000);
    m.Play(Clip({0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}), 1, 2);  // an octave up: every other sample
    m.Play(Constant(0.2f, 4, 500), 0.5f, 1);                   // half the mixer's rate: each sample twice
    EXPECT_EQ(m.Effects(), 2);
    const auto out = Mix(m, 10);
    // The last sample of a one-shot leans towards silence rather than stopping on a step.
    const float expected[] = {0.1f, 0.3f, 0.5f, 0.1f, 0.1f, 0.1f, 0.1f, 0.05f, 0, 0};
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
    EXPECT_EQ(m.Effects(), 0);
}

TEST(Mixer, ANewEffectBeyondTheLimitEndsTheOldestAndTheSumIsClamped) {
    Mixer m(1000);
    for (int i = 0; i < Mixer::kMaxVoices + 3; ++i) m.Play(Constant(0.3f, 100), 1, 1);
    EXPECT_EQ(m.Effects(), Mixer::kMaxVoices);
    const auto out = Mix(m, 5);
    EXPECT_FLOAT_EQ(*std::max_element(out.begin(), out.end()), 1.0f);
    m.Play(nullptr, 1, 1);
    m.Play(Constant(0.3f, 0), 1, 1);
    m.Play(Constant(0.3f, 10), 1, 0);
    EXPECT_EQ(m.Effects(), Mixer::kMaxVoices);
}

TEST(Mixer, MusicLoopsAndCrossFadesIntoTheNextTrack) {
    Mixer m(1000);
    const auto a = Clip({0.1f, 0.2f, 0.3f, 0.4f});
    const auto b = Constant(-0.5f, 7);
    m.PlayMusic(a, 1, 0);
    auto out = Mix(m, 10);
    EXPECT_FLOAT_EQ(out[4], 0.1f);  // looped back to the start
    EXPECT_FLOAT_EQ(out[9], 0.2f);

    m.PlayMusic(a, 1, 0);  // the same track keeps its place
    EXPECT_FLOAT_EQ(Mix(m, 1)[0], 0.3f);

    m.PlayMusic(b, 1, 0.1f);  // 100 samples of cross-fade
    EXPECT_EQ(m.Music(), b.get());
    out = Mix(m, 100);
    EXPECT_NEAR(out[0], 0.4f, 1e-6);                        // all of a, none of b yet
    EXPECT_NEAR(out[50], 0.5f * 0.2f - 0.5f * 0.5f, 1e-5);  // half of each
    EXPECT_LT(LargestStep(out, 0.3f), 0.35f);               // no jump beyond a's own steps
    out = Mix(m, 20);
    for (float s : out) EXPECT_FLOAT_EQ(s, -0.5f);

    m.StopMusic(0.01f);
    EXPECT_EQ(m.Music(), nullptr);
    out = Mix(m, 20);
    EXPECT_FLOAT_EQ(out[19], 0.0f);
}

TEST(Mixer, TheMusicLevelMovesSmoothlyAndLeavesEffectsAlone) {
    Mixer m(1000);
    m.PlayMusic(Constant(0.5f, 10), 1, 0);
    m.Play(Constant(0.1f, 1000), 1, 1);
    m.SetMusicLevel(0.2f, 0.1f);
    const auto out = Mix(m, 200);
    EXPECT_NEAR(out[0], 0.6f, 1e-6);
    EXPECT_NEAR(out[50], 0.1f + 0.5f * 0.6f, 0.01f);
    EXPECT_NEAR(out[150], 0.1f + 0.5f * 0.2f, 1e-6);
    EXPECT_FLOAT_EQ(m.MusicLevel(), 0.2f);
}

TEST(Mixer, StopAllSilencesEverythingWithinTheShortRampWithoutAClick) {
    Mixer m(22050);
    m.PlayMusic(Constant(0.5f, 22050), 1, 0);
    m.Play(Constant(0.4f, 22050), 1, 1);
    Mix(m, 100);
    m.StopAll();
    EXPECT_EQ(m.Music(), nullptr);
    const int ramp = static_cast<int>(std::lround(Mixer::kStopSeconds * 22050));
    const auto out = Mix(m, ramp + 10);
    EXPECT_LT(LargestStep(out, 0.9f), 0.9f / ramp * 1.5f);
    EXPECT_FLOAT_EQ(out[static_cast<size_t>(ramp) + 5], 0.0f);
    EXPECT_EQ(m.Effects(), 0);
}

TEST(Mixer, SkippingMovesEverySoundOnAsMixingWouldAndComputesNothing) {
    // The same sounds in two mixers: one mixed, one skipped, in the same uneven chunks. Sounds must end
    // at the same sample, and what is left must then sound the same.
    Mixer mixed(1000), skipped(1000);
    for (Mixer* m : {&mixed, &skipped}) {
        m->Play(Constant(0.2f, 37), 1, 1.3f);
        m->Play(Constant(0.3f, 300), 1, 0.7f);
        m->PlayMusic(Clip({0.1f, 0.2f, 0.3f, 0.4f, 0.5f}), 1, 0.05f);
        m->SetMusicLevel(0.4f, 0.1f);
    }
    for (int chunk : {17, 1, 40, 3, 29, 64}) {
        Mix(mixed, chunk);
        skipped.Skip(chunk);
        EXPECT_EQ(skipped.Effects(), mixed.Effects()) << "after a chunk of " << chunk;
        EXPECT_EQ(skipped.MusicLevel(), mixed.MusicLevel());
    }
    for (Mixer* m : {&mixed, &skipped}) m->StopMusic(0.02f);
    skipped.Skip(7);
    Mix(mixed, 7);
    EXPECT_EQ(Mix(skipped, 300), Mix(mixed, 300));
    EXPECT_EQ(skipped.Effects(), 0);
    EXPECT_EQ(skipped.Music(), nullptr);
}

TEST(Mixer, SkippingLongStretchesLeavesEverySoundWhereMixingWould) {
    // Long skips of steady sounds move them on without a loop per sample: the position must come out
    // bit for bit as mixing leaves it (the next samples mixed show it), for steps that add up exactly and
    // for ones that do not, for effects that end inside a stretch and for music that loops many times.
    struct Case {
        const char* name;
        int mixerRate, clipRate;
        float pitch;
        int clipSize;
    };
    const Case cases[] = {
        {"same rate", 22050, 22050, 1, 1500},
        {"half rate", 22050, 11025, 1, 1500},
        {"varied pitch", 22050, 22050, 1.0437f, 1500},
        {"a third", 3000, 1000, 1, 1500},
        {"varied pitch, a third", 3000, 1000, 0.9613f, 1501},
    };
    for (const Case& c : cases) {
        std::vector<float> ramp(static_cast<size_t>(c.clipSize));
        for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i % 97) / 97.0f;
        Mixer mixed(c.mixerRate), skipped(c.mixerRate);
        for (Mixer* m : {&mixed, &skipped}) {
            m->PlayMusic(Clip(ramp, c.clipRate), 0.5f, 0.01f);
            m->Play(Clip(ramp, c.clipRate), 0.5f, c.pitch);
        }
        for (int chunk : {735, 5000, 1, 12345, 734}) {
            Mix(mixed, chunk);
            skipped.Skip(chunk);
            EXPECT_EQ(skipped.Effects(), mixed.Effects()) << c.name << ", after a chunk of " << chunk;
            mixed.Play(Clip(ramp, c.clipRate), 0.5f, c.pitch);
            skipped.Play(Clip(ramp, c.clipRate), 0.5f, c.pitch);
        }
        EXPECT_EQ(Mix(skipped, 200), Mix(mixed, 200)) << c.name;
    }
}
