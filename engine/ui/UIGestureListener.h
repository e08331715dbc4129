#pragma once
// Recognises a touch gesture of the primary pointer anywhere on the screen and reports it to its
// listeners: a swipe (released at least minSwipeDistance pixels from the press, within maxSwipeTime
// seconds of real time, in the direction filter or any direction when the filter is None) or a tap
// (released within maxTapTime, nearer than minSwipeDistance). Reported in the frame update.
#include "engine/core/SceneObject.h"
#include "engine/core/CallbackList.h"
#include "engine/ui/SwipeKind.h"

namespace Engine {

enum class UIGestureKind { Swipe, Tap };
ZELBO_ENUM_NAMES(UIGestureKind, {UIGestureKind::Swipe, "Swipe"}, {UIGestureKind::Tap, "Tap"})

/// What a listener reports.
struct UITouchInfo {
    UIGestureKind gesture = UIGestureKind::Swipe;
    SwipeKind direction = SwipeKind::None;
    Vec2 startPosition{0, 0};
    Vec2 endPosition{0, 0};
    /// Seconds of real time from press to release.
    float duration = 0;
};

class UIGestureListener : public SceneComponent {
public:
    UIGestureKind gesture = UIGestureKind::Swipe;
    SwipeKind direction = SwipeKind::None;
    bool diagonals = true;
    float minSwipeDistance = 50;
    float maxSwipeTime = 1;
    float maxTapTime = 0.3f;
    CallbackList<const UITouchInfo&> onGesture;

    static void Describe(TypeBuilder<UIGestureListener>& t);
    void OnDisable() override { tracking_ = false; }
    void Update() override;

    /// Recognises the gesture of a finished press (exposed for input schemes and tests).
    bool Recognise(Vec2 start, Vec2 end, float seconds, UITouchInfo& out) const;

private:
    bool tracking_ = false;
    Vec2 start_{0, 0};
    double startTime_ = 0;
};

}  // namespace Engine
