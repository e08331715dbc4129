#pragma once
// A per-character entrance for the UIText on the same object: each character in turn pops up from
// nothing past popScale and settles, fades in, or both. Restart() plays it again from the start.
#include "engine/core/SceneObject.h"
#include "engine/core/CallbackList.h"

namespace Engine {

enum class UITextEffect { Pop, Fade, PopAndFade };
ZELBO_ENUM_NAMES(UITextEffect, {UITextEffect::Pop, "Pop"}, {UITextEffect::Fade, "Fade"},
                 {UITextEffect::PopAndFade, "PopAndFade"})

class UITextAnimation : public SceneComponent {
public:
    UITextEffect effect = UITextEffect::PopAndFade;
    /// Seconds between the starts of consecutive characters.
    float characterDelay = 0.04f;
    /// Seconds each character takes.
    float characterDuration = 0.25f;
    float popScale = 1.3f;
    bool playOnEnable = true;
    bool unscaledTime = false;
    CallbackList<> onFinished;

    static void Describe(TypeBuilder<UITextAnimation>& t);
    void OnEnable() override;
    void Update() override;

    /// Starts from the beginning after `delay` seconds (characters stay hidden until then).
    void Play(float delay = 0);
    void Restart() { Play(0); }
    /// Ends at once, showing the whole text.
    void Stop();
    bool IsPlaying() const { return playing_; }

    struct CharacterState {
        float scale = 1;
        float alpha = 1;
    };
    /// How the character at `index` (counting code points, line breaks excluded) looks now.
    CharacterState StateOf(size_t index) const;
    /// Length of the whole animation for the current text.
    float Duration() const;

private:
    size_t CharacterCount() const;
    float elapsed_ = 0;
    float delay_ = 0;
    bool playing_ = false;
};

}  // namespace Engine
