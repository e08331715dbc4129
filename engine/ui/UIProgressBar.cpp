/*
 * Shows a clamped value on an image and/or a rectangle, at once or eased over time. SetValue only
 * records the start and target, Update advances the move, and Show is where the displayed value
 * changes and listeners are called.
 */
#include "engine/ui/UIProgressBar.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"

namespace Engine {

void UIProgressBar::Describe(TypeBuilder<UIProgressBar>& t) {
    t.Field("fillImage", &UIProgressBar::fillImage);
    t.Field("fillRect", &UIProgressBar::fillRect);
    t.Field("minValue", &UIProgressBar::minValue);
    t.Field("maxValue", &UIProgressBar::maxValue);
    t.Field("duration", &UIProgressBar::duration);
    t.Field("ease", &UIProgressBar::ease);
    t.Field("unscaledTime", &UIProgressBar::unscaledTime);
}
ZELBO_COMPONENT(UIProgressBar, "UIProgressBar");

void UIProgressBar::Awake() {
    SetValueInstant(minValue);
}

float UIProgressBar::Progress() const {
    return Clamp01(InverseLerp(minValue, maxValue, value_));
}

void UIProgressBar::SetValue(float value) {
    // The limits may be given in reverse order, but std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    target_ = std::clamp(value, lo, hi);
    if (duration <= 0) {
        SetValueInstant(target_);
        return;
    }
    // A new target during a move starts from the value on screen, so the bar does not jump.
    from_ = value_;
    elapsed_ = 0;
    moving_ = target_ != value_;
}

void UIProgressBar::SetValueInstant(float value) {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    target_ = std::clamp(value, lo, hi);
    moving_ = false;
    Show(target_);
}

void UIProgressBar::Update() {
    if (!moving_) return;
    elapsed_ += unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const float t = elapsed_ / duration;
    // The last step shows the exact target, not an eased approximation.
    if (t >= 1) {
        moving_ = false;
        Show(target_);
    } else {
        Show(Lerp(from_, target_, ApplyEase(ease, t)));
    }
}

void UIProgressBar::Show(float value) {
    const bool changed = value != value_;
    // Must be stored before the fill is set, because Progress reads value_. Listeners come last
    // and so see the finished state.
    value_ = value;
    if (UIImage* image = fillImage.Get()) image->fillAmount = Progress();
    if (UIRect* rect = fillRect.Get()) {
        rect->anchorMin.x = 0;
        rect->anchorMax.x = Progress();
    }
    if (changed) onValueChanged.Invoke(value_);
}

}  // namespace Engine
