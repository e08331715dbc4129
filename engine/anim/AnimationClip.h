#pragma once
// An animation clip as data: keyframed local rotations and positions of bones named by their path below
// the animated object, a length and a loop flag. Stored as assets/Anim/NAME.json and loaded as a record:
//   {"type": "AnimationClip", "length": 1.0, "loop": true,
//    "tracks": [{"bone": "Hips/Spine", "rotations": [[0, 0, 0, 0], [0.5, 10, 0, 0]],
//                "positions": [[0, 0, 0, 0]]}]}
// A rotation key is [time, x, y, z] (Euler degrees), a position key [time, x, y, z]. In the "Rest" space
// (the default) rotations apply on top of the bone's rest rotation and positions are offsets from its rest
// position, so one clip fits any skeleton with the same bone names and axes; "Absolute" sets them as they
// are.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Math.h"

namespace Engine {

struct RotationKey {
    float time = 0;
    Quat value{1, 0, 0, 0};
};

struct PositionKey {
    float time = 0;
    Vec3 value{0, 0, 0};
};

namespace detail {
/// A time's bits, for an exact comparison (std::bit_cast is missing from the browser build's library).
inline uint32_t TimeBits(float time) {
    uint32_t bits;
    std::memcpy(&bits, &time, sizeof bits);
    return bits;
}

/// The last sample of one curve: its time, the keys it lay between and its value.
template <class Key>
struct SampleMemo {
    bool made = false;
    uint32_t timeBits = 0;
    size_t count = 0;  // keys in the curve then
    size_t index = 0;  // the key at or before the time
    Key from{}, to{};  // that key and the next one (`to` unused at the last key)
    decltype(Key::value) value{};

    /// With keys increasing in time, a sample depends only on the time and the two keys around it.
    bool Holds(const std::vector<Key>& keys, float time) const {
        return made && timeBits == TimeBits(time) && count == keys.size() && index < count &&
               std::memcmp(&keys[index], &from, sizeof(Key)) == 0 &&
               (index + 1 == count || std::memcmp(&keys[index + 1], &to, sizeof(Key)) == 0);
    }
};
/// The last local rotation one clip alone gave a bone (see AnimationPlayer): it depends only on the
/// sampled rotation, the bone's rest and base rotations, the clip's weight and its space, so the bones of
/// a crowd posed alike share it.
struct BlendMemo {
    bool made = false;
    bool set = false;  // the blend was long enough to be set
    bool inRest = false;
    uint32_t weightBits = 0;
    Quat sample{}, rest{}, base{}, result{};

    bool Holds(const Quat& s, const Quat& r, const Quat& b, float weight, bool rest) const {
        return made && weightBits == TimeBits(weight) && inRest == rest &&
               std::memcmp(&sample, &s, sizeof(Quat)) == 0 &&
               std::memcmp(&this->rest, &r, sizeof(Quat)) == 0 && std::memcmp(&base, &b, sizeof(Quat)) == 0;
    }
};
}  // namespace detail

/// The keys of one bone; the bone path "" is the animated object itself.
struct BoneTrack {
    std::string bone;
    std::vector<RotationKey> rotations;
    std::vector<PositionKey> positions;
    static void Describe(TypeBuilder<BoneTrack>& t);

    /// The values of `AnimationClip::SampleRotation` and `SamplePosition`, remembered per curve: a sample
    /// at the time of the last one, between the same keys, is that one's value (the stickmen of a crowd
    /// that play a clip together share the work), and a new search for the keys starts at the last key
    /// found. The keys must increase in time (as `AnimationClip::Problem` checks).
    Quat RotationAt(float time) const {
        return rotationMemo.Holds(rotations, time) ? rotationMemo.value : SampleRotationAgain(time);
    }
    Vec3 PositionAt(float time) const {
        return positionMemo.Holds(positions, time) ? positionMemo.value : SamplePositionAgain(time);
    }

    // The memos of RotationAt and PositionAt (kept public so that a track is still built as an aggregate).
    mutable detail::SampleMemo<RotationKey> rotationMemo{};
    mutable detail::SampleMemo<PositionKey> positionMemo{};
    mutable detail::BlendMemo blendMemo{};

private:
    Quat SampleRotationAgain(float time) const;
    Vec3 SamplePositionAgain(float time) const;
};

enum class ClipSpace { Rest, Absolute };
ZELBO_ENUM_NAMES(ClipSpace, {ClipSpace::Rest, "Rest"}, {ClipSpace::Absolute, "Absolute"})

class AnimationClip {
public:
    /// Seconds; a looping clip wraps at this time, a single clip ends at it.
    float length = 1;
    bool loop = false;
    ClipSpace space = ClipSpace::Rest;
    std::vector<BoneTrack> tracks;
    static void Describe(TypeBuilder<AnimationClip>& t);

    /// A clip by resource path ("Anim/Idle"), checked; a LoadError names the file and what is wrong.
    static std::shared_ptr<AnimationClip> Load(const std::string& path);
    /// What is wrong with the data ("" when the clip is usable).
    std::string Problem() const;
    /// The resource path it came from, or "(unnamed clip)".
    std::string Name() const;

    /// Values of a track at `time` (clamped to its first and last keys; linear between keys).
    static Quat SampleRotation(const BoneTrack& track, float time);
    static Vec3 SamplePosition(const BoneTrack& track, float time);
};

/// Keys read from and written to their compact list form.
template <>
struct FieldCodec<RotationKey> {
    static void Read(const nlohmann::json& j, RotationKey& k, ReadContext&);
    static nlohmann::json Write(const RotationKey& k, WriteContext&);
};
template <>
struct FieldCodec<PositionKey> {
    static void Read(const nlohmann::json& j, PositionKey& k, ReadContext&);
    static nlohmann::json Write(const PositionKey& k, WriteContext&);
};

}  // namespace Engine
