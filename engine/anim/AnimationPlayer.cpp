/*
 * Turns clips into bone poses through a list of weighted layers. Play and CrossFade check a clip,
 * bind its tracks to bone indices and edit the list; Advance then moves times and weights, drops
 * layers that have faded out, poses the bones and only then runs listeners and callbacks. Bone
 * data, handles and blend sums sit in parallel vectors sharing one index, which the bindings
 * store. The layer at the back is the clip started last, and Current, Speed and SetSpeed rely on
 * that order.
 */
#include "engine/anim/AnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/anim/detail/ComponentWhere.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {

void AnimationPlayer::Describe(TypeBuilder<AnimationPlayer>& t) {
    t.Field("clip", &AnimationPlayer::clip);
    t.Field("defaultFade", &AnimationPlayer::defaultFade);
    t.Method("Stop", &AnimationPlayer::Stop);
}
ZELBO_COMPONENT(AnimationPlayer, "AnimationPlayer");

using detail::Where;

// The verdict is cached under the clip's address, so Problem runs and its error is logged once,
// not on every play.
bool AnimationPlayer::Usable(const AnimationClip& c) {
    auto it = checked_.find(&c);
    if (it != checked_.end()) return it->second;
    const std::string problem = c.Problem();
    if (!problem.empty())
        Log::Error("AnimationPlayer on " + Where(*this) + ": clip " + c.Name() + ": " + problem);
    checked_[&c] = problem.empty();
    return problem.empty();
}

// Maps each track to an index into bones_, adding bones on first sight. If a first clip animates A
// and B and a second B and an unknown C, the bindings are {0, 1} and {1, -1}. Layers point at the
// returned vector, which is sound because unordered_map keeps references to its elements valid
// when it grows.
const std::vector<int>& AnimationPlayer::Binding(const AnimationClip& c) {
    auto it = bindings_.find(&c);
    if (it != bindings_.end()) return it->second;
    std::vector<int> binding;
    for (const BoneTrack& track : c.tracks) {
        SceneObject* o = track.bone.empty() ? Object() : (Object() ? Object()->Find(track.bone) : nullptr);
        if (!o) {
            Log::Warning("AnimationPlayer on " + Where(*this) + ": clip " + c.Name() + " animates '" +
                         track.bone + "', which is not below the object");
            // The -1 keeps the binding as long as the track list, so one index walks both.
            binding.push_back(-1);
            continue;
        }
        auto found = std::find_if(boneHandles_.begin(), boneHandles_.end(),
                                  [o](const Ref<SceneObject>& b) { return b.Get() == o; });
        if (found == boneHandles_.end()) {
            // The first binding of a bone records its rest pose, before this player ever moves it.
            Bone b;
            b.object = o;
            b.restPosition = b.basePosition = o->LocalPosition();
            b.restRotation = b.baseRotation = o->LocalRotation();
            bones_.push_back(b);
            boneHandles_.emplace_back(o);
            sums_.emplace_back();
            // The version remembered by BonesInside does not cover the bone just added, so the
            // handles must be looked at again.
            bonesInsideAt_ = 0;
            found = boneHandles_.end() - 1;
        }
        binding.push_back(static_cast<int>(found - boneHandles_.begin()));
    }
    return bindings_.emplace(&c, std::move(binding)).first->second;
}

// Lets Pose use the track index as the bone index. {0, 1, 2} passes; {1, 0}, {0, 0} and {0, -1} do
// not, so on that path no track is unbound and no two share a bone.
bool AnimationPlayer::InOrder(const std::vector<int>& binding) {
    for (size_t i = 0; i < binding.size(); ++i)
        if (binding[i] != static_cast<int>(i)) return false;
    return true;
}

AnimationPlayer::Layer* AnimationPlayer::Find(const AnimationClip* c) {
    for (Layer& l : layers_)
        if (l.clip.get() == c) return &l;
    return nullptr;
}

const AnimationPlayer::Layer* AnimationPlayer::Find(const AnimationClip* c) const {
    return const_cast<AnimationPlayer*>(this)->Find(c);
}

// A null or unusable clip leaves the current layers running, but still counts as a start for
// LateUpdate.
void AnimationPlayer::Play(const std::shared_ptr<AnimationClip>& c, float speed, EndCallback onEnd) {
    started_ = true;
    if (!c || !Usable(*c)) return;
    const std::vector<int>& binding = Binding(*c);
    layers_.clear();
    Layer l;
    l.clip = c;
    l.binding = &binding;
    l.inOrder = InOrder(binding);
    l.speed = speed;
    l.weight = 1;
    l.onEnd = std::move(onEnd);
    layers_.push_back(std::move(l));
}

void AnimationPlayer::CrossFade(const std::shared_ptr<AnimationClip>& c, float fade, float speed,
                                EndCallback onEnd) {
    started_ = true;
    if (!c || !Usable(*c)) return;
    if (fade < 0) fade = defaultFade;
    // Also catches a defaultFade of zero or less, and keeps the divisions by fade below well
    // defined.
    if (fade <= 0) {
        Play(c, speed, std::move(onEnd));
        return;
    }
    const std::vector<int>& binding = Binding(*c);
    Layer* in = Find(c.get());
    if (!in) {
        // Growing the vector can move the layers, so the pointer is taken after the push.
        layers_.push_back(Layer{});
        in = &layers_.back();
        in->clip = c;
        in->binding = &binding;
        in->inOrder = InOrder(binding);
        in->weight = 0;
    } else if (in->ended) {
        in->time = 0;
        in->ended = false;
    }
    in->speed = speed;
    in->target = 1;
    in->onEnd = std::move(onEnd);
    // Spreads the remaining weight over the whole fade: from 0.25 with a fade of 0.5 s the rate is
    // 1.5 per second.
    in->fadeRate = (1 - in->weight) / fade;
    for (Layer& l : layers_) {
        if (&l == in) continue;
        l.target = 0;
        l.fadeRate = l.weight / fade;
        l.onEnd = {};
    }
    // The clip faded in last is kept at the end: it is the current one.
    std::rotate(layers_.begin() + (in - layers_.data()), layers_.begin() + (in - layers_.data()) + 1,
                layers_.end());
}

// Freezes the current pose as the base, from which a later fade starts. The rest pose stays
// untouched, since clips in rest space are offsets from it. Pending onEnd callbacks are dropped
// without being called.
void AnimationPlayer::Stop() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (SceneObject* o = boneHandles_[i].Get()) {
            bones_[i].basePosition = o->LocalPosition();
            bones_[i].baseRotation = o->LocalRotation();
        }
    }
    layers_.clear();
}

bool AnimationPlayer::IsPlaying() const {
    return std::any_of(layers_.begin(), layers_.end(),
                       [](const Layer& l) { return l.target > 0 && !l.ended; });
}

bool AnimationPlayer::IsPlaying(const AnimationClip* c) const {
    const Layer* l = Find(c);
    return l && l->target > 0 && !l->ended;
}

// A clip that has ended and holds its last frame still counts here, while IsPlaying returns false
// for it.
const AnimationClip* AnimationPlayer::Current() const {
    return (!layers_.empty() && layers_.back().target > 0) ? layers_.back().clip.get() : nullptr;
}

float AnimationPlayer::Speed() const {
    return Current() ? layers_.back().speed : 1.0f;
}

void AnimationPlayer::SetSpeed(float speed) {
    if (Current()) layers_.back().speed = speed;
}

float AnimationPlayer::Weight(const AnimationClip* c) const {
    const Layer* l = Find(c);
    return l ? l->weight : 0.0f;
}

float AnimationPlayer::ClipTime(const AnimationClip* c) const {
    const Layer* l = Find(c);
    return l ? l->time : 0.0f;
}

// Ids start at 1 and are not reused, so 0 matches no listener.
int AnimationPlayer::AddEndListener(std::function<void(const AnimationClip&)> listener) {
    endListeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void AnimationPlayer::RemoveEndListener(int id) {
    std::erase_if(endListeners_, [id](const auto& e) { return e.first == id; });
}

// The clip field is played only when neither Play nor CrossFade was called before the first
// LateUpdate. The flag is set even without a clip, so one assigned later has to be started by a
// call.
void AnimationPlayer::LateUpdate() {
    if (!started_ && clip) Play(clip);
    started_ = true;
    Advance(Time::DeltaTime());
}

void AnimationPlayer::Advance(float dt) {
    // Shared pointers and moved callbacks keep the notices valid when a listener starts another
    // clip and layers_ changes.
    std::vector<std::shared_ptr<AnimationClip>> ended;
    std::vector<EndCallback> callbacks;
    for (Layer& l : layers_) {
        const AnimationClip& c = *l.clip;
        if (!l.ended) {
            l.time += dt * l.speed;
            if (l.time < 0) l.time = 0;
            // In a looping clip of 2 s, time 1.9 and a step of 0.3 give 2.2: one end is noted and
            // the time becomes 0.2. A step spanning several loops still notes one end, and a clip
            // fading out notes none.
            if (l.time >= c.length) {
                if (l.target > 0) {
                    ended.push_back(l.clip);
                    if (l.onEnd) callbacks.push_back(std::move(l.onEnd));
                    l.onEnd = {};
                }
                if (c.loop)
                    l.time = std::fmod(l.time, c.length);
                else {
                    l.time = c.length;
                    l.ended = true;
                }
            }
        }
        if (l.weight < l.target)
            l.weight = std::min(l.target, l.weight + l.fadeRate * dt);
        else if (l.weight > l.target)
            l.weight = std::max(l.target, l.weight - l.fadeRate * dt);
    }
    // The target test spares a clip that has just begun to fade in, whose weight may still be 0.
    std::erase_if(layers_, [](const Layer& l) { return l.target <= 0 && l.weight <= 0; });
    Pose();
    // Notices last: they may start other clips.
    for (const auto& c : ended) {
        // A copy, because a listener may add or remove listeners while this loop runs.
        const auto listeners = endListeners_;
        for (const auto& [id, f] : listeners) {
            try {
                f(*c);
            } catch (const std::exception& e) {
                Log::Error("AnimationPlayer on " + Where(*this) + ": clip end listener failed: " + e.what());
            }
        }
    }
    for (auto& f : callbacks) {
        try {
            f();
        } catch (const std::exception& e) {
            Log::Error("AnimationPlayer on " + Where(*this) + ": clip end callback failed: " + e.what());
        }
    }
}

// The version is stored only after a full pass, so while a bone is missing or outside, each call
// scans again and Pose goes through the handles.
bool AnimationPlayer::BonesInside() {
    // A bone leaves the subtree or is destroyed only through a change of its structure.
    const SceneObject* self = Object();
    if (!self) return false;
    if (self->SubtreeVersion() == bonesInsideAt_) return true;
    for (const Ref<SceneObject>& b : boneHandles_)
        if (!b.Get() || !b.Get()->IsChildOf(self)) return false;
    bonesInsideAt_ = self->SubtreeVersion();
    return true;
}

// q and -q are the same rotation but would cancel in a sum, so samples are first brought to the
// base rotation's sign. In rest space the sample is a turn relative to the rest rotation, hence
// the product order.
[[gnu::always_inline]] inline void AnimationPlayer::AddRotation(Sum& sum, const Bone& b, Quat q, float weight,
                                                                ClipSpace space) {
    if (space == ClipSpace::Rest) q = b.restRotation * q;
    Vec4 v(q.x, q.y, q.z, q.w);
    const Vec4 reference(b.baseRotation.x, b.baseRotation.y, b.baseRotation.z, b.baseRotation.w);
    if (glm::dot(v, reference) < 0) v = -v;  // blend on the same side of the sphere
    sum.rotation += v * weight;
    sum.rotationWeight += weight;
}

[[gnu::always_inline]] inline void AnimationPlayer::AddPosition(Sum& sum, const Bone& b, Vec3 p, float weight,
                                                                ClipSpace space) {
    if (space == ClipSpace::Rest) p += b.restPosition;
    sum.position += p * weight;
    sum.positionWeight += weight;
}

// Weight missing up to 1 is filled with the base rotation: a total of 0.25 adds 0.75 of it.
// Normalising makes a division by the total needless. A sum of nearly zero length has no usable
// direction, and the caller then leaves the bone's rotation alone.
[[gnu::always_inline]] inline bool AnimationPlayer::BlendedRotation(const Sum& sum, const Bone& b,
                                                                    Quat& out) {
    Vec4 v = sum.rotation;
    if (sum.rotationWeight < 1) {
        const Vec4 base(b.baseRotation.x, b.baseRotation.y, b.baseRotation.z, b.baseRotation.w);
        v += base * (1 - sum.rotationWeight);
    }
    const float len = glm::length(v);
    if (len <= 1e-6f) return false;
    out = Quat(v.w / len, v.x / len, v.y / len, v.z / len);
    return true;
}

// Weight 0.25 on x = 4 with a base of x = 2 gives 1 + 1.5 = 2.5. From a total of 1 up the base
// drops out and the division makes a weighted average.
[[gnu::always_inline]] inline void AnimationPlayer::SetPosition(const Sum& sum, const Bone& b,
                                                                SceneObject& o) {
    const Vec3 p = sum.positionWeight < 1 ? sum.position + b.basePosition * (1 - sum.positionWeight)
                                          : sum.position / sum.positionWeight;
    o.SetLocalPosition(p);
}

void AnimationPlayer::Pose() {
    if (layers_.empty()) return;
    const bool inside = BonesInside();
    // The raw pointer may be used only while BonesInside holds; otherwise the handle is asked and
    // a null result skips the bone.
    const auto object = [&](size_t i) { return inside ? bones_[i].object : boneHandles_[i].Get(); };
    if (layers_.size() == 1 && layers_[0].inOrder) {
        // One clip whose tracks are the first bones in order (no fade under way): each bone is summed
        // and set in one go, with the same sums as below; the bones after them keep their pose.
        const Layer& l = layers_[0];
        if (l.weight <= 0) return;
        const AnimationClip& c = *l.clip;
        const bool rest = c.space == ClipSpace::Rest;
        for (size_t i = 0; i < c.tracks.size(); ++i) {
            const BoneTrack& track = c.tracks[i];
            const Bone& b = bones_[i];
            SceneObject* o = object(i);
            if (!track.rotations.empty()) {
                // The rotation made as below, remembered on the track for the next bone posed alike.
                const Quat q = track.RotationAt(l.time);
                detail::BlendMemo& memo = track.blendMemo;
                // The key must cover every input of the blend. A new input to AddRotation or
                // BlendedRotation has to be passed to Holds and stored below as well, or a stale
                // result would be reused.
                if (!memo.Holds(q, b.restRotation, b.baseRotation, l.weight, rest)) {
                    Sum sum;
                    AddRotation(sum, b, q, l.weight, c.space);
                    memo.set = BlendedRotation(sum, b, memo.result);
                    memo.sample = q;
                    memo.rest = b.restRotation;
                    memo.base = b.baseRotation;
                    memo.weightBits = detail::TimeBits(l.weight);
                    memo.inRest = rest;
                    memo.made = true;
                }
                if (o && memo.set) o->SetLocalRotation(memo.result);
            }
            if (!track.positions.empty()) {
                Sum sum;
                AddPosition(sum, b, track.PositionAt(l.time), l.weight, c.space);
                if (o) SetPosition(sum, b, *o);
            }
        }
        return;
    }
    std::fill(sums_.begin(), sums_.end(), Sum{});
    for (const Layer& l : layers_) {
        if (l.weight <= 0) continue;
        const AnimationClip& c = *l.clip;
        const std::vector<int>& binding = *l.binding;
        for (size_t i = 0; i < c.tracks.size(); ++i) {
            const int bone = binding[i];
            if (bone < 0) continue;
            const BoneTrack& track = c.tracks[i];
            if (!track.rotations.empty())
                AddRotation(sums_[bone], bones_[bone], track.RotationAt(l.time), l.weight, c.space);
            if (!track.positions.empty())
                AddPosition(sums_[bone], bones_[bone], track.PositionAt(l.time), l.weight, c.space);
        }
    }
    for (size_t i = 0; i < bones_.size(); ++i) {
        SceneObject* o = object(i);
        if (!o) continue;
        const Sum& sum = sums_[i];
        Quat q;
        // A zero total means no layer animates this channel of the bone, so it keeps its value
        // instead of being pulled to the base pose.
        if (sum.rotationWeight > 0 && BlendedRotation(sum, bones_[i], q)) o->SetLocalRotation(q);
        if (sum.positionWeight > 0) SetPosition(sum, bones_[i], *o);
    }
}

}  // namespace Engine
