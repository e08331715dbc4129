#pragma once
// Plays animation clips on the bones below its object, with cross-fades between clips. Every frame,
// after the frame updates, it advances its clips on game time and poses the bones' local rotations and
// positions: a weighted blend of the playing clips, filled up with the base pose (the rest pose, or the
// pose frozen by the last Stop) while the weights sum to less than one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneComponent.h"

namespace Engine {

class AnimationPlayer : public SceneComponent {
public:
    /// Played from the start when set.
    std::shared_ptr<AnimationClip> clip;
    /// Cross-fade time when none is given.
    float defaultFade = 0.3f;
    static void Describe(TypeBuilder<AnimationPlayer>& t);

    using EndCallback = std::function<void()>;
    /// Starts `clip` from its beginning at once, dropping everything else.
    void Play(const std::shared_ptr<AnimationClip>& clip, float speed = 1, EndCallback onEnd = {});
    /// Fades `clip` in over `fade` seconds (negative: `defaultFade`) while every other clip fades out.
    /// A clip that is already playing keeps its time; one that has ended starts again.
    /// `onEnd` runs once, the first time this play of the clip reaches its end.
    void CrossFade(const std::shared_ptr<AnimationClip>& clip, float fade = -1, float speed = 1,
                   EndCallback onEnd = {});
    /// Stops every clip; the bones keep the pose they have, which becomes the base of the next fade.
    void Stop();
    /// A clip is fading in or playing, and (when single) has not reached its end.
    bool IsPlaying() const;
    bool IsPlaying(const AnimationClip* clip) const;
    /// Speed of the clip faded in last.
    float Speed() const;
    void SetSpeed(float speed);
    /// The clip faded in last (nullptr when stopped).
    const AnimationClip* Current() const;
    float Weight(const AnimationClip* clip) const;
    /// Seconds played of the clip in its current loop.
    float ClipTime(const AnimationClip* clip) const;

    /// Listeners told every time a clip reaches its end (each loop of a looping clip).
    int AddEndListener(std::function<void(const AnimationClip&)> listener);
    void RemoveEndListener(int id);

    /// Advances the clips by `dt` seconds and poses the bones (the after-update phase does this each frame).
    void Advance(float dt);

    void LateUpdate() override;

private:
    struct Layer {
        std::shared_ptr<AnimationClip> clip;
        const std::vector<int>* binding = nullptr;  // bone index of each track of the clip, -1 for none
        bool inOrder = false;                       // track i binds bone i, for every track
        float time = 0;
        float speed = 1;
        float weight = 0;
        float target = 1;
        float fadeRate = 0;  // weight per second towards target
        bool ended = false;
        EndCallback onEnd;
    };
    // What a pose reads of a bone, in one cache line.
    struct alignas(64) Bone {
        SceneObject* object = nullptr;  // read without its handle while `BonesInside`
        Quat restRotation{1, 0, 0, 0};
        Quat baseRotation{1, 0, 0, 0};
        Vec3 restPosition{0};
        Vec3 basePosition{0};
    };
    // A bone's blend of the layers.
    struct Sum {
        Vec4 rotation{0};
        float rotationWeight = 0;
        Vec3 position{0};
        float positionWeight = 0;
    };

    bool Usable(const AnimationClip& clip);
    const std::vector<int>& Binding(const AnimationClip& clip);
    Layer* Find(const AnimationClip* clip);
    const Layer* Find(const AnimationClip* clip) const;
    static bool InOrder(const std::vector<int>& binding);
    void Pose();
    // The steps of a pose: a layer's sampled rotation or position added to a bone's sum with the layer's
    // weight; the bone's rotation made from its sum (false when too short to set), its position set.
    static void AddRotation(Sum& sum, const Bone& b, Quat q, float weight, ClipSpace space);
    static void AddPosition(Sum& sum, const Bone& b, Vec3 p, float weight, ClipSpace space);
    static bool BlendedRotation(const Sum& sum, const Bone& b, Quat& out);
    static void SetPosition(const Sum& sum, const Bone& b, SceneObject& o);
    /// Every bone is still alive below (or at) the object: checked again only after the structure of
    /// the object's subtree changed, so that posing reads no bone's handle.
    bool BonesInside();

    std::vector<Layer> layers_;
    std::vector<Bone> bones_;
    std::vector<Ref<SceneObject>> boneHandles_;  // the bones' handles, in the same order
    std::vector<Sum> sums_;                      // of a pose blending several layers, one per bone
    std::unordered_map<const AnimationClip*, std::vector<int>> bindings_;
    std::unordered_map<const AnimationClip*, bool> checked_;
    std::vector<std::pair<int, std::function<void(const AnimationClip&)>>> endListeners_;
    int nextListener_ = 1;
    bool started_ = false;
    uint64_t bonesInsideAt_ = 0;  // the subtree version at which `BonesInside` last held
};

}  // namespace Engine
