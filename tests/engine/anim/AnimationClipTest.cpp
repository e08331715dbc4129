#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "engine/anim/AnimationClip.h"

using namespace Engine;

namespace {
BoneTrack Track() {
    BoneTrack t;
    t.bone = "Hips/Spine";
    const float times[] = {0, 0.25f, 0.6f, 1};
    for (int i = 0; i < 4; ++i) {
        t.rotations.push_back({times[i], EulerDegrees(Vec3(10 * i, 0, 35 * i * i))});
        t.positions.push_back({times[i], Vec3(i, 0.5f * i * i, -i)});
    }
    return t;
}

// Bit for bit, as a remembered sample must be.
void ExpectSameAsFresh(const BoneTrack& t, float time) {
    const Quat q = t.RotationAt(time), fresh = AnimationClip::SampleRotation(t, time);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(q[i]), std::bit_cast<uint32_t>(fresh[i])) << time;
    const Vec3 p = t.PositionAt(time), freshP = AnimationClip::SamplePosition(t, time);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(p[i]), std::bit_cast<uint32_t>(freshP[i])) << time;
}
}  // namespace

TEST(AnimationClip, RememberedSamplesMatchFreshOnesWhateverTheOrderOfTimes) {
    const BoneTrack t = Track();
    // Forwards, the same time again, backwards across keys, before the first and after the last key,
    // exactly on keys, and a time that is not a number.
    for (float time :
         {0.1f, 0.1f, 0.3f, 0.7f, 0.95f, 0.2f, 0.0f, -1.0f, 1.0f, 2.0f, 0.25f, 0.6f, 0.59f, NAN, 0.5f})
        ExpectSameAsFresh(t, time);
}

TEST(AnimationClip, ARememberedSampleIsMadeAgainWhenTheKeysChange) {
    BoneTrack t = Track();
    ExpectSameAsFresh(t, 0.4f);
    // Other keys of the same count, in the same storage.
    BoneTrack other = Track();
    for (auto& k : other.rotations) k.value = EulerDegrees(Vec3(0, 50, 0)) * k.value;
    for (auto& k : other.positions) k.value += Vec3(0, 3, 0);
    t.rotations = other.rotations;
    t.positions = other.positions;
    ExpectSameAsFresh(t, 0.4f);
    // One key moved in place, one key added after the last sample's key.
    t.rotations[2].value = EulerDegrees(Vec3(0, 0, -80));
    t.positions[1].value = Vec3(9, 9, 9);
    ExpectSameAsFresh(t, 0.4f);
    ExpectSameAsFresh(t, 1.0f);
    t.rotations.push_back({1.5f, EulerDegrees(Vec3(90, 0, 0))});
    t.positions.push_back({1.5f, Vec3(-4, 0, 0)});
    ExpectSameAsFresh(t, 1.0f);
    ExpectSameAsFresh(t, 1.2f);
    // A copy carries the memo along with the keys it was made for.
    const BoneTrack copy = t;
    ExpectSameAsFresh(copy, 1.2f);
}
