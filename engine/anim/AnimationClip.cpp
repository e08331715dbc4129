/*
 * Reads keyframe curves from JSON, checks them and samples them at a time. The codecs turn compact
 * lists into keys, and Load refuses a clip for which Problem finds a fault. Sampling then goes
 * through Locate for the key pair and Between for the blend. It relies on key times that increase
 * and does not check this again, so a clip built in code should pass Problem first. The static
 * samplers search from the first key, while the BoneTrack ones keep their result in the track's
 * memo.
 */
#include "engine/anim/AnimationClip.h"

#include <sstream>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Resources.h"

namespace Engine {

void BoneTrack::Describe(TypeBuilder<BoneTrack>& t) {
    t.Field("bone", &BoneTrack::bone);
    t.Field("rotations", &BoneTrack::rotations);
    t.Field("positions", &BoneTrack::positions);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& t) {
    t.Field("length", &AnimationClip::length);
    t.Field("loop", &AnimationClip::loop);
    t.Field("space", &AnimationClip::space);
    t.Field("tracks", &AnimationClip::tracks);
}
ZELBO_TYPE(AnimationClip, "AnimationClip");

void FieldCodec<RotationKey>::Read(const nlohmann::json& j, RotationKey& k, ReadContext&) {
    float f[4];
    detail::ReadFloats(j, f, 4, "a rotation key [time, x, y, z] (Euler degrees)");
    k.time = f[0];
    // Converted once on reading, so that sampling can blend quaternions directly.
    k.value = EulerDegrees(Vec3(f[1], f[2], f[3]));
}

nlohmann::json FieldCodec<RotationKey>::Write(const RotationKey& k, WriteContext&) {
    // The angles written may differ from those read and still mean the same rotation: 370 degrees
    // about x is the same turn as 10.
    const Vec3 e = ToEulerDegrees(k.value);
    return {k.time, e.x, e.y, e.z};
}

void FieldCodec<PositionKey>::Read(const nlohmann::json& j, PositionKey& k, ReadContext&) {
    float f[4];
    detail::ReadFloats(j, f, 4, "a position key [time, x, y, z]");
    k.time = f[0];
    k.value = Vec3(f[1], f[2], f[3]);
}

nlohmann::json FieldCodec<PositionKey>::Write(const PositionKey& k, WriteContext&) {
    return {k.time, k.value.x, k.value.y, k.value.z};
}

namespace {
// Stream output keeps messages short: 1.5 gives "1.5", where std::to_string would give "1.500000".
std::string Seconds(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

template <class Key>
std::string KeysProblem(const std::vector<Key>& keys, float length, const char* what) {
    // Reports the first bad key only, and an empty list passes. The end has a small tolerance for
    // rounding: with length 1, a key at 1.00005 is accepted and one at 1.001 is not. Equal times
    // are refused too, so keys at 0, 0.5 and 0.5 fail at key 2; Locate divides by the gap between
    // neighbours.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].time < 0 || keys[i].time > length + 1e-4f)
            return std::string(what) + " key " + std::to_string(i) + ": time outside 0.." + Seconds(length);
        if (i > 0 && keys[i].time <= keys[i - 1].time)
            return std::string(what) + " key " + std::to_string(i) + ": times must increase";
    }
    return "";
}
}  // namespace

std::string AnimationClip::Problem() const {
    // Written as a negation so that a NaN length is refused as well.
    if (!(length > 0)) return "field 'length': must be more than 0";
    for (size_t i = 0; i < tracks.size(); ++i) {
        const BoneTrack& t = tracks[i];
        const std::string where = "track " + std::to_string(i) + " ('" + t.bone + "'): ";
        if (t.rotations.empty() && t.positions.empty()) return where + "no keys";
        std::string p = KeysProblem(t.rotations, length, "rotation");
        if (p.empty()) p = KeysProblem(t.positions, length, "position");
        if (!p.empty()) return where + p;
        // Looks only at earlier tracks, so the later of two is named: if tracks 0 and 2 share a
        // bone, the message is about track 2.
        for (size_t k = 0; k < i; ++k)
            if (tracks[k].bone == t.bone) return where + "the bone has two tracks";
    }
    return "";
}

std::string AnimationClip::Name() const {
    const std::string path = Resources::PathOf(this);
    return path.empty() ? "(unnamed clip)" : path;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
    auto clip = Resources::Load<AnimationClip>(path);
    const std::string problem = clip->Problem();
    if (!problem.empty())
        throw LoadError(Resources::DisplayName(Resources::FileOf(path)) + ": record 'AnimationClip', " +
                        problem);
    return clip;
}

namespace {
/// Index of the last key at or before `time` and the fraction towards the next one. The search starts
/// at `hint` when that key is not after `time`; with keys increasing in time the answer is the same.
template <class Key>
size_t Locate(const std::vector<Key>& keys, float time, size_t hint, float& fraction) {
    fraction = 0;
    // Times up to the first key take that key's value. Reading front() means the list must not be
    // empty, which the callers check.
    if (time <= keys.front().time) return 0;
    // The hint is dropped when it is out of range or when time has gone back, as at the wrap of a
    // loop; the search then starts at key 0.
    size_t i = hint < keys.size() && keys[hint].time <= time ? hint : 0;
    for (; i + 1 < keys.size(); ++i) {
        if (time < keys[i + 1].time) {
            // The time lies at or after key i and before key i + 1, so the gap is above zero and
            // the fraction stays below 1. With keys at 0, 0.5 and 1, time 0.6 gives key 1 and a
            // fraction of 0.2.
            fraction = (time - keys[i].time) / (keys[i + 1].time - keys[i].time);
            return i;
        }
    }
    return keys.size() - 1;
}

Quat Between(const RotationKey& from, const RotationKey& to, float f) {
    // glm::slerp takes the shorter way round, so from 0 to 350 degrees about one axis it turns
    // back by 10. Normalizing removes rounding error from the result.
    return glm::normalize(glm::slerp(from.value, to.value, f));
}

Vec3 Between(const PositionKey& from, const PositionKey& to, float f) {
    return glm::mix(from.value, to.value, f);
}

template <class Key>
auto Sample(const std::vector<Key>& keys, float time, size_t hint, size_t& found) {
    float f = 0;
    found = Locate(keys, time, hint, f);
    // A zero fraction returns the key's value unchanged. It also covers the last key, where
    // keys[found + 1] would be past the end.
    return f <= 0 ? keys[found].value : Between(keys[found], keys[found + 1], f);
}

/// A sample made afresh into the curve's memo; the search starts at the key it found last.
template <class Key>
auto Remember(const std::vector<Key>& keys, float time, detail::SampleMemo<Key>& memo) {
    size_t found = 0;
    memo.value = Sample(keys, time, memo.made ? memo.index : 0, found);
    memo.made = true;
    memo.timeBits = detail::TimeBits(time);
    // The count and the two neighbouring keys are copied so that Holds notices when the curve is
    // edited and asks for a new sample.
    memo.count = keys.size();
    memo.index = found;
    memo.from = keys[found];
    memo.to = found + 1 < keys.size() ? keys[found + 1] : Key{};
    return memo.value;
}
}  // namespace

// A track without rotation keys gives the identity, which in the Rest space leaves the bone at its
// rest rotation.
Quat AnimationClip::SampleRotation(const BoneTrack& track, float time) {
    if (track.rotations.empty()) return Quat(1, 0, 0, 0);
    size_t found = 0;
    return Sample(track.rotations, time, 0, found);
}

Vec3 AnimationClip::SamplePosition(const BoneTrack& track, float time) {
    if (track.positions.empty()) return Vec3(0);
    size_t found = 0;
    return Sample(track.positions, time, 0, found);
}

// Runs when the memo does not fit the asked time. It writes that memo although the track is const,
// so one track must not be sampled from two threads at once.
Quat BoneTrack::SampleRotationAgain(float time) const {
    if (rotations.empty()) return Quat(1, 0, 0, 0);
    return Remember(rotations, time, rotationMemo);
}

Vec3 BoneTrack::SamplePositionAgain(float time) const {
    if (positions.empty()) return Vec3(0);
    return Remember(positions, time, positionMemo);
}

}  // namespace Engine
