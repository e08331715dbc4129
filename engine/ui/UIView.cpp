/*
 * Moves a panel between hidden and shown with a four-state machine built around visibility_, which
 * goes from 0 to 1. Show and Hide enter through Begin, which records start and target; Update
 * eases between the two, and Finish lands on the target and fires the closing callback.
 * CurrentAlpha, CurrentScale and CurrentSlide translate visibility_ into drawing values using the
 * animation of the latest direction.
 */
#include "engine/ui/UIView.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace Engine {

void UIViewAnimation::Describe(TypeBuilder<UIViewAnimation>& t) {
    t.Field("fade", &UIViewAnimation::fade);
    t.Field("scale", &UIViewAnimation::scale);
    t.Field("scaleFrom", &UIViewAnimation::scaleFrom);
    t.Field("slide", &UIViewAnimation::slide);
    t.Field("duration", &UIViewAnimation::duration);
    t.Field("ease", &UIViewAnimation::ease);
}

UIViewAnimation UIViewAnimation::Fade(float duration, UIEase ease) {
    // Values are positional and follow the field order of UIViewAnimation, so reordering those
    // fields means changing all three factories.
    return {true, false, 0, UISlide::None, duration, ease};
}
UIViewAnimation UIViewAnimation::Scale(float duration, UIEase ease, float from) {
    return {false, true, from, UISlide::None, duration, ease};
}
UIViewAnimation UIViewAnimation::Slide(UISlide side, float duration, UIEase ease) {
    return {false, false, 0, side, duration, ease};
}

void UIView::Describe(TypeBuilder<UIView>& t) {
    t.Field("showAnimation", &UIView::showAnimation);
    t.Field("hideAnimation", &UIView::hideAnimation);
    t.Field("startVisible", &UIView::startVisible);
    t.Field("hideAfterShow", &UIView::hideAfterShow);
    t.Field("hideAfterShowDelay", &UIView::hideAfterShowDelay);
    t.Field("unscaledTime", &UIView::unscaledTime);
    t.Method("Show", &UIView::ShowAnimated);
    t.Method("Hide", &UIView::HideAnimated);
    t.Method("ShowInstant", &UIView::ShowInstant);
    t.Method("HideInstant", &UIView::HideInstant);
}
ZELBO_COMPONENT(UIView, "UIView");

void UIView::Awake() {
    // Sets the state directly, without callbacks. lastWasHide_ stays false, so a view that starts
    // hidden takes its look from showAnimation.
    state_ = startVisible ? State::Visible : State::Hidden;
    visibility_ = from_ = to_ = startVisible ? 1.0f : 0.0f;
}

const UIViewAnimation& UIView::Current() const {
    return lastWasHide_ ? hideAnimation : showAnimation;
}

void UIView::Begin(State state, float target) {
    lastWasHide_ = state == State::Hiding;
    state_ = state;
    // Starting from the present visibility_ lets a reversal in mid-animation continue without a
    // jump.
    from_ = visibility_;
    to_ = target;
    elapsed_ = 0;
    if (lastWasHide_)
        onHideStarted.Invoke();
    else
        onShowStarted.Invoke();
    // Without a duration the target is reached within this call, not at the next Update.
    if (Current().duration <= 0) Finish();
}

void UIView::Finish() {
    visibility_ = to_;
    // Restarts the hideAfterShow wait, so it counts from the end of the show.
    hideTimer_ = 0;
    if (state_ == State::Hiding) {
        // The state changes before the callback, so a handler sees the final state and may start
        // the opposite animation.
        state_ = State::Hidden;
        onHideFinished.Invoke();
    } else {
        state_ = State::Visible;
        onShowFinished.Invoke();
    }
}

void UIView::Show(bool instant) {
    if (state_ == State::Visible || (state_ == State::Showing && !instant)) return;
    // An instant call during a running show skips Begin, so onShowStarted is not fired twice.
    if (state_ != State::Showing) Begin(State::Showing, 1);
    // The state is tested again because Begin may already have finished, or a callback may have
    // started a hide.
    if (instant && state_ == State::Showing) Finish();
}

void UIView::Hide(bool instant) {
    if (state_ == State::Hidden || (state_ == State::Hiding && !instant)) return;
    if (state_ != State::Hiding) Begin(State::Hiding, 0);
    if (instant && state_ == State::Hiding) Finish();
}

void UIView::Update() {
    const float dt = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (state_ == State::Showing || state_ == State::Hiding) {
        elapsed_ += dt;
        // Shortens the time to the distance left: a 0.25 s hide that begins at visibility 0.4
        // takes 0.1 s.
        const float duration = Current().duration * std::abs(to_ - from_);
        const float t = duration > 0 ? elapsed_ / duration : 1.0f;
        if (t >= 1) {
            Finish();
        } else {
            visibility_ = from_ + (to_ - from_) * ApplyEase(Current().ease, t);
        }
        // The frame that completes a show adds nothing to the hide timer.
        return;
    }
    if (state_ == State::Visible && hideAfterShow) {
        hideTimer_ += dt;
        if (hideTimer_ >= hideAfterShowDelay) Hide();
    }
}

float UIView::CurrentAlpha() const {
    // An ease that overshoots can take visibility_ past 1. Alpha is clamped, while the scale below
    // is passed on as it is, which gives the bounce.
    return Current().fade ? Clamp01(visibility_) : 1.0f;
}

float UIView::CurrentScale() const {
    return Current().scale ? Lerp(Current().scaleFrom, 1.0f, visibility_) : 1.0f;
}

Vec2 UIView::CurrentSlide() const {
    // Fraction of a full screen still to travel: at visibility 0.25 on a 1920 pixel wide screen,
    // Left gives -1440. Positive y leads to the top.
    const float away = 1 - visibility_;
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    switch (Current().slide) {
        case UISlide::None:
            return {0, 0};
        case UISlide::Left:
            return {-w * away, 0};
        case UISlide::Right:
            return {w * away, 0};
        case UISlide::Top:
            return {0, h * away};
        case UISlide::Bottom:
            return {0, -h * away};
    }
    return {0, 0};
}

}  // namespace Engine
