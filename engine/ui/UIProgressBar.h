#pragma once
// A bar showing a value between minValue and maxValue as the fill amount of an image, and/or as the
// right edge of a rectangle stretched from its parent's left edge. New values are reached over
// `duration` seconds (0 = at once), in game time unless unscaledTime is set.
#include "engine/core/SceneObject.h"
#include "engine/core/CallbackList.h"
#include "engine/ui/UIEase.h"

namespace Engine {

class UIImage;
class UIRect;

class UIProgressBar : public SceneComponent {
public:
    Ref<UIImage> fillImage;
    Ref<UIRect> fillRect;
    float minValue = 0;
    float maxValue = 1;
    float duration = 0.25f;
    UIEase ease = UIEase::OutQuad;
    bool unscaledTime = false;
    /// Called with the displayed value whenever it changes.
    CallbackList<float> onValueChanged;

    static void Describe(TypeBuilder<UIProgressBar>& t);
    void Awake() override;
    void Update() override;

    /// Moves to `value` (clamped into the range) with the bar's animation.
    void SetValue(float value);
    void SetValueInstant(float value);
    /// The value shown now, and the one it is heading for.
    float Value() const { return value_; }
    float TargetValue() const { return target_; }
    /// The shown value as a fraction 0..1 of the range.
    float Progress() const;

private:
    void Show(float value);
    float value_ = 0;
    float from_ = 0;
    float target_ = 0;
    float elapsed_ = 0;
    bool moving_ = false;
};

}  // namespace Engine
