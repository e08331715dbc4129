/*
 * Update drives a swipe from the pointer state in three steps: press, hold and release. The press
 * stores the start point from which the other two measure direction and length, and clears
 * whatever the previous swipe left pending. The release shapes the volume, enables the collider
 * and leaves the switching off to two delayed calls. Those calls go by name, so the strings in
 * Describe, Invoke and CancelInvoke must change together.
 */
#include "mechanics/rope/RopeCutDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ShapeLine.h"

namespace Tovik_Rope {

using Engine::Input;
using Engine::Vec3;

namespace {
/// The direction from a to b, or zero when they meet.
Vec3 UnitFrom(const Vec3& a, const Vec3& b) {
    const float len = glm::length(b - a);
    // Points closer than 1e-6 give zero instead of a division by almost nothing; LookAlong ignores
    // a zero direction, so a tap without movement keeps the old rotation.
    return len > 1e-6f ? (b - a) / len : Vec3(0);
}

/// Turns `o` so that its forward axis points along `d` (the camera looks along +z, so "up" faces it).
void LookAlong(Engine::SceneObject* o, const Vec3& d) {
    if (!o || glm::length(d) < 1e-6f) return;
    o->SetRotation(glm::quatLookAtLH(d, Vec3(0, 0, -1)));
}
}  // namespace

void RopeCutDetector::Describe(Engine::TypeBuilder<RopeCutDetector>& t) {
    t.Field("detector", &RopeCutDetector::detector);
    t.Field("knifeCollider", &RopeCutDetector::knifeCollider);
    t.Field("lineProjector", &RopeCutDetector::lineProjector);
    t.Field("scissorView", &RopeCutDetector::scissorView);
    t.Method("TurnOffKnife", &RopeCutDetector::TurnOffKnife);
    t.Method("TurnOffView", &RopeCutDetector::TurnOffView);
}
ZELBO_COMPONENT(RopeCutDetector, "RopeCutDetector");

void RopeCutDetector::Awake() {
    _camera = Engine::Camera::Main();
    _detectorTransform = detector;
    if (scissorView) scissorView->SetActive(false);
}

Vec3 RopeCutDetector::GetCurrentPoint() {
    if (!_camera) _camera = Engine::Camera::Main();
    if (!_camera) return _worldPos;
    const Engine::Vec2 p = Input::PointerPosition();
    // The third component is the depth from the camera to the plane z = 0: a camera at z = -10
    // passes 10.
    const Vec3 world = _camera->ScreenToWorldPoint({p.x, p.y, -_camera->Object()->Position().z});
    _worldPos = {world.x, world.y, 0};
    return _worldPos;
}

void RopeCutDetector::Update() {
    Engine::SceneObject* volume = _detectorTransform.Get();
    Engine::SceneObject* scissors = scissorView.Get();
    Engine::ShapeLine* line = lineProjector.Get();
    if (Input::PointerDown()) {
        _dragStartPoint = GetCurrentPoint();
        if (volume) volume->SetPosition(_dragStartPoint);
        if (scissors) scissors->SetPosition(_dragStartPoint);
        if (line) {
            line->SetEnabled(true);
            line->start = _dragStartPoint;
        }
        // Collapses the volume until the release gives it a length, since it would otherwise carry
        // the previous swipe's stretch to the new start point.
        if (volume) volume->SetLocalScale({0, 0, 0});
        // A press soon after a release would otherwise be hit by the old timers, which could hide
        // the scissors in the middle of this swipe. With its timer gone the blade has to be
        // switched off directly.
        CancelInvoke("TurnOffKnife");
        CancelInvoke("TurnOffView");
        TurnOffKnife();
        if (scissors) scissors->SetActive(true);
    }
    if (Input::PointerHeld()) {
        _dragPoint = GetCurrentPoint();
        const Vec3 d = UnitFrom(_dragStartPoint, _dragPoint);
        LookAlong(scissors, d);
        if (line) line->end = _dragPoint;
    }
    if (Input::PointerUp()) {
        if (line) line->SetEnabled(false);
        _dragEndPoint = GetCurrentPoint();
        const Vec3 d = UnitFrom(_dragStartPoint, _dragEndPoint);
        const float length = glm::length(_dragEndPoint - _dragStartPoint);
        LookAlong(volume, d);
        // A swipe from (0, 0, 0) to (3, 4, 0) gives the direction (0.6, 0.8, 0) and a z scale of
        // 5.
        if (volume) volume->SetLocalScale({1, 1, length});
        TurnOnKnife();
        if (scissors) Engine::Tweens::MoveTo(scissors, _dragEndPoint, 0.15f);
        Invoke("TurnOffKnife", 0.25f);
        // Same delay as the slide above, so the scissors vanish as they arrive.
        Invoke("TurnOffView", 0.15f);
    }
}

void RopeCutDetector::TurnOnKnife() {
    if (knifeCollider) knifeCollider->SetEnabled(true);
}

void RopeCutDetector::TurnOffKnife() {
    if (knifeCollider) knifeCollider->SetEnabled(false);
}

void RopeCutDetector::TurnOffView() {
    if (scissorView) scissorView->SetActive(false);
}

}  // namespace Tovik_Rope
