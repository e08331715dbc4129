/*
 * Times the primary pointer from press to release and tests the finished movement against the
 * configured gesture. Update stores the press position and time, and on release hands both ends to
 * Recognise, whose success triggers onGesture.
 */
#include "engine/ui/UIGestureListener.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Engine {

void UIGestureListener::Describe(TypeBuilder<UIGestureListener>& t) {
    t.Field("gesture", &UIGestureListener::gesture);
    t.Field("direction", &UIGestureListener::direction);
    t.Field("diagonals", &UIGestureListener::diagonals);
    t.Field("minSwipeDistance", &UIGestureListener::minSwipeDistance);
    t.Field("maxSwipeTime", &UIGestureListener::maxSwipeTime);
    t.Field("maxTapTime", &UIGestureListener::maxTapTime);
}
ZELBO_COMPONENT(UIGestureListener, "UIGestureListener");

bool UIGestureListener::Recognise(Vec2 start, Vec2 end, float seconds, UITouchInfo& out) const {
    // Filled before the tests, so out is overwritten even when the result is false.
    out = {gesture, SwipeKind::None, start, end, seconds};
    const SwipeKind kind = ClassifySwipe(end - start, minSwipeDistance, diagonals);
    // A tap ignores the direction filter and maxSwipeTime.
    if (gesture == UIGestureKind::Tap) return kind == SwipeKind::None && seconds <= maxTapTime;
    if (kind == SwipeKind::None || seconds > maxSwipeTime) return false;
    if (direction != SwipeKind::None && direction != kind) return false;
    out.direction = kind;
    return true;
}

void UIGestureListener::Update() {
    if (Input::PointerDown()) {
        tracking_ = true;
        start_ = Input::PointerPosition();
        startTime_ = Time::RealtimeSinceStartup();
    }
    // Checked after the press, so a press and release seen in one update still count. Without
    // tracking_, a release whose press was never seen, or was dropped by OnDisable, would be
    // measured from an old start.
    if (Input::PointerUp() && tracking_) {
        tracking_ = false;
        UITouchInfo info;
        const auto seconds = static_cast<float>(Time::RealtimeSinceStartup() - startTime_);
        if (Recognise(start_, Input::PointerPosition(), seconds, info)) onGesture.Invoke(info);
    }
}

}  // namespace Engine
