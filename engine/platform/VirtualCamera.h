#pragma once
// A virtual camera: a description of a shot that the camera brain (on the real camera) turns into the
// main camera's pose and lens. Each frame its update runs in stages (CameraStage):
// - Body follows `follow` (an object, or a CameraTargetGroup whose box it centres and fits the lens to):
//   the followed point moves only once the target leaves the dead zone, damped per axis; the group's
//   keepInView member never leaves the view. The camera sits at that point plus followOffset.
// - Aim takes the virtual camera's own rotation.
// - Noise plays the authored move: the `move` object's local rotation turns the camera about the
//   followed point and its local position shifts it along the camera's axes (smoothed by moveDamping).
// After every stage, the extensions beside it (VirtualCameraExtension) may adjust the state. The live
// camera is the enabled one of highest priority (the latest enabled among equals).
#include <cstdint>
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/platform/CameraState.h"

namespace Engine {

class VirtualCameraExtension;

class VirtualCamera : public SceneComponent {
public:
    int priority = 10;
    Ref<SceneObject> follow;
    Vec3 followOffset{0, 0, -10};
    /// Seconds to close most (99 %) of the gap, per screen axis; 0 follows at once.
    Vec2 damping{0.5f, 0.5f};
    /// Width and height of the region (fractions of the view, centred) in which the target moves freely.
    Vec2 deadZone{0.2f, 0.2f};
    /// Share of the half view kept between the keepInView member and the view's edge.
    float keepInViewMargin = 0.1f;
    /// Share of the view's height, at its top, that something drawn over the view covers (a HUD): a group
    /// is framed in the rest of the view.
    float topInset = 0;
    /// The lens when following one object; a group is fitted within the min and max.
    float orthographicSize = 5;
    float minOrthographicSize = 3;
    float maxOrthographicSize = 12;
    float lensDamping = 0.5f;
    Ref<SceneObject> move;
    float moveDamping = 0;

    static void Describe(TypeBuilder<VirtualCamera>& t);
    void OnEnable() override;
    void OnDisable() override;

    /// Runs the stages for a view of `aspect` (width / height), `deltaTime` seconds after the last
    /// update; a negative delta (or the first update since enabled) places the camera without damping.
    void UpdateCameraState(float aspect, float deltaTime);
    const CameraState& State() const { return state_; }

    /// The live camera: enabled, highest priority, latest enabled among equals; null when none.
    static VirtualCamera* Live();

private:
    void Body(float aspect, float deltaTime);
    void Noise(float deltaTime);
    void Extend(CameraStage stage, float deltaTime);

    CameraState state_;
    Vec3 tracked_{0, 0, 0};
    float size_ = 5;
    bool placed_ = false;
    Vec3 moveOffset_{0, 0, 0};
    Quat moveRotation_{1, 0, 0, 0};
    unsigned long enabledOrder_ = 0;
    std::vector<VirtualCameraExtension*> extensions_;  // the object's, at its subtree version below
    uint64_t extensionsAt_ = 0;
};

}  // namespace Engine
