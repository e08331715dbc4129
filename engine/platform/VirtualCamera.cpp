/*
 * Computes a camera's position, orientation and lens size in stages, and picks the live one among
 * the enabled cameras. UpdateCameraState fixes the order: Body tracks the target, the object's
 * rotation is taken over, and Noise adds the pose of the move object, with the extensions called
 * after each stage and once more at the end. The damped values tracked_ and size_ carry over
 * between updates. OnEnable clears placed_, so the next update jumps to its target instead of
 * gliding there from old values.
 */
#include "engine/platform/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/platform/CameraTargetGroup.h"
#include "engine/platform/VirtualCameraExtension.h"

namespace Engine {

namespace {

// The pointers are not owned: OnEnable adds a camera and OnDisable has to take it out again before
// it is destroyed.
std::vector<VirtualCamera*>& EnabledCameras() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

/// The share of a gap closed in `dt` when 99 % of it closes in `time`.
float Damp(float time, float dt) {
    // A negative dt asks for a jump, so the whole gap closes at once.
    if (time <= 0 || dt < 0) return 1;
    return 1 - std::exp(-dt * 4.605f / time);
}

/// Moves `value` towards `target` past the dead zone's half width `zone`, by the damped share.
float Follow(float value, float target, float zone, float share) {
    // With value 0, target 5, zone 2 and share 0.5, the part beyond the zone is 3 and the result
    // 1.5. Inside the zone nothing moves.
    const float gap = target - value;
    return value + (gap - std::clamp(gap, -zone, zone)) * share;
}

}  // namespace

CameraState Blend(const CameraState& a, const CameraState& b, float t) {
    CameraState out;
    out.rawPosition = a.rawPosition + (b.rawPosition - a.rawPosition) * t;
    out.rawOrientation = glm::slerp(a.rawOrientation, b.rawOrientation, t);
    out.orthographicSize = Lerp(a.orthographicSize, b.orthographicSize, t);
    out.aspect = Lerp(a.aspect, b.aspect, t);
    return out;
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& t) {
    t.Field("priority", &VirtualCamera::priority);
    t.Field("follow", &VirtualCamera::follow);
    t.Field("followOffset", &VirtualCamera::followOffset);
    t.Field("damping", &VirtualCamera::damping);
    t.Field("deadZone", &VirtualCamera::deadZone);
    t.Field("keepInViewMargin", &VirtualCamera::keepInViewMargin);
    t.Field("topInset", &VirtualCamera::topInset);
    t.Field("orthographicSize", &VirtualCamera::orthographicSize);
    t.Field("minOrthographicSize", &VirtualCamera::minOrthographicSize);
    t.Field("maxOrthographicSize", &VirtualCamera::maxOrthographicSize);
    t.Field("lensDamping", &VirtualCamera::lensDamping);
    t.Field("move", &VirtualCamera::move);
    t.Field("moveDamping", &VirtualCamera::moveDamping);
}
ZELBO_COMPONENT(VirtualCamera, "VirtualCamera");

void VirtualCamera::OnEnable() {
    // One counter serves all cameras, so enabling a camera again makes it the newest for the
    // tie-break in Live.
    static unsigned long order = 0;
    enabledOrder_ = ++order;
    placed_ = false;
    EnabledCameras().push_back(this);
}

void VirtualCamera::OnDisable() {
    auto& all = EnabledCameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// The highest priority wins, and among equals the camera enabled last. Null when none is enabled.
VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* c : EnabledCameras())
        if (!live || c->priority > live->priority ||
            (c->priority == live->priority && c->enabledOrder_ > live->enabledOrder_))
            live = c;
    return live;
}

void VirtualCamera::UpdateCameraState(float aspect, float deltaTime) {
    const float dt = placed_ ? deltaTime : -1;
    Body(aspect, dt);
    Extend(CameraStage::Body, dt);
    // Set afresh on each update, so the turn that Noise applies does not add up from frame to
    // frame.
    state_.rawOrientation = Object()->Rotation();
    Extend(CameraStage::Aim, dt);
    Noise(dt);
    Extend(CameraStage::Noise, dt);
    Extend(CameraStage::Finalize, dt);
    placed_ = true;
}

void VirtualCamera::Body(float aspect, float dt) {
    const SceneObject* target = follow.Get();
    const CameraTargetGroup* group = target ? target->GetComponent<CameraTargetGroup>() : nullptr;
    // Without a target the tracked point stays where it is and only the size is still damped
    // towards orthographicSize.
    Vec3 point = tracked_;
    float size = orthographicSize;
    const SceneObject* keep = target;
    Vec3 min, max;
    if (group && group->Bounds(min, max)) {
        point = (min + max) * 0.5f;
        const float open = std::clamp(1 - topInset, 0.1f, 1.0f);  // the uncovered share of the height
        // With topInset 0.2, a box 8 high and no padding, open is 0.8 and halfHeight 4 / 0.8 = 5.
        // The point then rises by 0.2 * 5 = 1.
        const float halfHeight = ((max.y - min.y) * 0.5f + group->padding) / open;
        const float halfWidth = (max.x - min.x) * 0.5f + group->padding;
        // The size is half the view's height, so the width is divided by the aspect to compare.
        // std::clamp requires the minimum not to exceed the maximum.
        size = std::clamp(std::max(halfHeight, halfWidth / std::max(aspect, 1e-3f)), minOrthographicSize,
                          maxOrthographicSize);
        // The box's centre sits in the middle of the uncovered part, below the view's centre.
        point.y += (1 - open) * size;
        keep = group->keepInView.Get();
    } else if (target && !group) {
        point = target->Position();
    }
    if (dt < 0) {
        tracked_ = point;
        size_ = size;
    } else {
        // The size goes first, because the dead zone and the reach below are measured in the new
        // view size.
        size_ += (size - size_) * Damp(lensDamping, dt);
        const float halfWidth = size_ * aspect, halfHeight = size_;
        tracked_.x = Follow(tracked_.x, point.x, deadZone.x * halfWidth, Damp(damping.x, dt));
        tracked_.y = Follow(tracked_.y, point.y, deadZone.y * halfHeight, Damp(damping.y, dt));
        tracked_.z = point.z;
    }
    if (keep) {
        // The view's centre stays within reach of the member, damping or not.
        const Vec3 k = keep->Position() - followOffset;
        // With margin 0.1, size 5 and aspect 0.5 the reach is 2.25 across and 4.5 up. A margin
        // above 1 would make it negative and cross the clamp's limits.
        const float reachX = (1 - keepInViewMargin) * size_ * aspect, reachY = (1 - keepInViewMargin) * size_;
        tracked_.x = std::clamp(tracked_.x, k.x - reachX, k.x + reachX);
        tracked_.y = std::clamp(tracked_.y, k.y - reachY, k.y + reachY);
    }
    state_.rawPosition = tracked_ + followOffset;
    state_.orthographicSize = size_;
    state_.aspect = aspect;
}

void VirtualCamera::Noise(float dt) {
    const SceneObject* m = move.Get();
    if (!m) return;
    // On the first update after enabling, the share is 1 and the move object's pose is taken over
    // at once.
    const float share = Damp(moveDamping, dt);
    moveOffset_ += (m->LocalPosition() - moveOffset_) * share;
    moveRotation_ = glm::slerp(moveRotation_, m->LocalRotation(), share);
    // Turned about the followed point at its depth, then shifted along the camera's own axes.
    const Vec3 pivot(state_.rawPosition.x, state_.rawPosition.y, tracked_.z);
    state_.rawPosition = pivot + moveRotation_ * (state_.rawPosition - pivot);
    state_.rawOrientation = moveRotation_ * state_.rawOrientation;
    state_.rawPosition += state_.rawOrientation * moveOffset_;
}

void VirtualCamera::Extend(CameraStage stage, float dt) {
    // The extensions beside it, looked up again only after a component was added or destroyed there (a
    // destruction queued further up marks them only).
    const SceneObject* o = Object();
    // Read before the callbacks run, so a component added by one of them causes a new lookup at
    // the next stage.
    const uint64_t at = o->SubtreeVersion();
    std::vector<VirtualCameraExtension*> list;
    if (extensionsAt_ == at &&
        std::none_of(extensions_.begin(), extensions_.end(), [](auto* e) { return e->IsDestroyed(); }))
        list = std::move(extensions_);
    else
        list = o->GetComponents<VirtualCameraExtension>();
    // The list has been moved out, so a nested run cannot change it during the loop below.
    extensionsAt_ = 0;  // a stage run from inside a callback looks them up itself
    for (VirtualCameraExtension* e : list)
        if (e->Enabled()) e->PostPipelineStageCallback(*this, stage, state_, std::max(dt, 0.0f));
    // Still 0 means that no nested run stored a list of its own; otherwise that one is kept.
    if (extensionsAt_ == 0) {
        extensions_ = std::move(list);
        extensionsAt_ = at;
    }
}

}  // namespace Engine
