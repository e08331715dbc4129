#pragma once
// A panel that is shown and hidden with an animation (fade, scale from a size, slide in from a side,
// or any mix; instant variants skip it). A hidden view and everything under it is neither drawn nor
// hit by the pointer, but its objects stay active so their components keep running. With
// hideAfterShow the view hides itself (animated) hideAfterShowDelay seconds after a show finished.
// Animations advance in game time unless unscaledTime is set.
#include "engine/core/SceneObject.h"
#include "engine/core/CallbackList.h"
#include "engine/ui/UIEase.h"

namespace Engine {

enum class UISlide { None, Left, Right, Top, Bottom };
ZELBO_ENUM_NAMES(UISlide, {UISlide::None, "None"}, {UISlide::Left, "Left"}, {UISlide::Right, "Right"},
                 {UISlide::Top, "Top"}, {UISlide::Bottom, "Bottom"})

/// One show or hide animation. Hidden means: transparent when fading, at scaleFrom when scaling, one
/// screen width or height beyond the `slide` side when sliding.
struct UIViewAnimation {
    bool fade = true;
    bool scale = false;
    float scaleFrom = 0;
    UISlide slide = UISlide::None;
    float duration = 0.25f;
    UIEase ease = UIEase::OutQuad;

    static void Describe(TypeBuilder<UIViewAnimation>& t);
    static UIViewAnimation Fade(float duration = 0.25f, UIEase ease = UIEase::OutQuad);
    static UIViewAnimation Scale(float duration = 0.25f, UIEase ease = UIEase::OutBack, float from = 0);
    static UIViewAnimation Slide(UISlide side, float duration = 0.25f, UIEase ease = UIEase::OutQuad);
};

class UIView : public SceneComponent {
public:
    enum class State { Hidden, Showing, Visible, Hiding };

    UIViewAnimation showAnimation;
    UIViewAnimation hideAnimation{true, false, 0, UISlide::None, 0.25f, UIEase::InQuad};
    bool startVisible = true;
    bool hideAfterShow = false;
    float hideAfterShowDelay = 2;
    bool unscaledTime = false;

    CallbackList<> onShowStarted;
    CallbackList<> onShowFinished;
    CallbackList<> onHideStarted;
    CallbackList<> onHideFinished;

    static void Describe(TypeBuilder<UIView>& t);
    void Awake() override;
    void Update() override;

    void Show(bool instant = false);
    void Hide(bool instant = false);
    void ShowInstant() { Show(true); }
    void HideInstant() { Hide(true); }
    void ShowAnimated() { Show(false); }
    void HideAnimated() { Hide(false); }

    /// Shown or being shown.
    bool IsVisible() const { return state_ == State::Visible || state_ == State::Showing; }
    /// Completely hidden (not drawn).
    bool IsHidden() const { return state_ == State::Hidden; }
    State GetState() const { return state_; }
    /// 0 hidden .. 1 shown, as the animation stands.
    float Visibility() const { return visibility_; }

    // What the animation does to the view's subtree right now.
    float CurrentAlpha() const;
    float CurrentScale() const;
    /// Offset in screen pixels.
    Vec2 CurrentSlide() const;
    /// Pointer hits reach the view while it is shown or being shown.
    bool TakesPointer() const { return IsVisible(); }

private:
    const UIViewAnimation& Current() const;
    void Begin(State state, float target);
    void Finish();

    State state_ = State::Visible;
    float visibility_ = 1;
    float from_ = 1;
    float to_ = 1;
    float elapsed_ = 0;
    float hideTimer_ = 0;
    bool lastWasHide_ = false;
};

}  // namespace Engine
