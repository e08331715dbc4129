/*
 * Keeps one clock for a staggered text entrance and works out from it, on request, the scale and
 * alpha of a character. Play resets the clock, Update advances it until Duration is reached, and
 * Stop ends the run and fires onFinished. No per-character state is stored, so a text changed
 * during a run alters Duration at the next Update.
 */
#include "engine/ui/UITextAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UIText.h"

namespace Engine {

void UITextAnimation::Describe(TypeBuilder<UITextAnimation>& t) {
    t.Field("effect", &UITextAnimation::effect);
    t.Field("characterDelay", &UITextAnimation::characterDelay);
    t.Field("characterDuration", &UITextAnimation::characterDuration);
    t.Field("popScale", &UITextAnimation::popScale);
    t.Field("playOnEnable", &UITextAnimation::playOnEnable);
    t.Field("unscaledTime", &UITextAnimation::unscaledTime);
    t.Method("Restart", &UITextAnimation::Restart);
    t.Method("Stop", &UITextAnimation::Stop);
}
ZELBO_COMPONENT(UITextAnimation, "UITextAnimation");

void UITextAnimation::OnEnable() {
    if (playOnEnable) Play(0);
}

void UITextAnimation::Play(float delay) {
    elapsed_ = 0;
    delay_ = std::max(0.0f, delay);
    playing_ = true;
}

void UITextAnimation::Stop() {
    // Fires onFinished once per run. The flag is cleared before the callbacks, so a handler may
    // call Play again.
    if (!playing_) return;
    playing_ = false;
    onFinished.Invoke();
}

size_t UITextAnimation::CharacterCount() const {
    const UIText* text = Object()->GetComponent<UIText>();
    if (!text) return 0;
    return CountCodePoints(text->text) -
           static_cast<size_t>(std::count(text->text.begin(), text->text.end(), '\n'));
}

float UITextAnimation::Duration() const {
    const size_t n = CharacterCount();
    // The last character starts n - 1 delays in: with the default timings 5 characters take 0.04 *
    // 4 + 0.25 = 0.41 s. Testing n first also keeps the unsigned n - 1 from wrapping.
    return delay_ + (n > 0 ? characterDelay * static_cast<float>(n - 1) + characterDuration : 0.0f);
}

void UITextAnimation::Update() {
    if (!playing_) return;
    elapsed_ += unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (elapsed_ >= Duration()) Stop();
}

UITextAnimation::CharacterState UITextAnimation::StateOf(size_t index) const {
    if (!playing_) return {};
    // Negative until this character's turn comes; the clamp below then holds t at 0.
    const float local = elapsed_ - delay_ - characterDelay * static_cast<float>(index);
    // A zero duration cannot be divided by, so the character switches from 0 to 1 at its start
    // time.
    const float t = characterDuration > 0 ? Clamp01(local / characterDuration) : (local >= 0 ? 1.0f : 0.0f);
    // With popScale 1.3, t = 0.3 gives 0.65 on the way up and t = 0.8 gives 1.15 while settling.
    const float pop = t < 0.6f ? Lerp(0.0f, popScale, t / 0.6f) : Lerp(popScale, 1.0f, (t - 0.6f) / 0.4f);
    switch (effect) {
        case UITextEffect::Pop:
            return {pop, t > 0 ? 1.0f : 0.0f};
        case UITextEffect::Fade:
            return {1.0f, t};
        case UITextEffect::PopAndFade:
            return {pop, t};
    }
    return {};
}

}  // namespace Engine
