/*
 * Connects a UIButton's click to an animation played on an image. Awake fills in the references,
 * then OnEnable subscribes and OnDisable unsubscribes with the same handle. Derived buttons extend
 * OnClick and call the base version to keep the animation.
 */
#include "game/ui/SimpleButton.h"

#include "engine/core/Log.h"

namespace Tovik {

void SimpleButton::Describe(Engine::TypeBuilder<SimpleButton>& t) {
    t.Field("animationUI", &SimpleButton::animationUI);
    t.Field("duration", &SimpleButton::duration);
    t.Field("button", &SimpleButton::button);
    t.Field("buttonImage", &SimpleButton::buttonImage);
    t.Method("OnClick", &SimpleButton::OnClick);
}

void SimpleButton::Awake() {
    // A reference already set is kept, so the button may sit on another object.
    if (!button) button = Object()->GetComponent<Engine::UIButton>();
    if (!buttonImage) buttonImage = Object()->GetComponent<Engine::UIImage>();
}

void SimpleButton::OnEnable() {
    if (!button) {
        Engine::Log::Error(TypeName() + " on '" + Object()->Path() + "': field 'button': no UIButton");
        return;
    }
    // OnClick is virtual, so this one subscription also reaches a derived class's override.
    _click = button->onClick.Add([this] { OnClick(); });
}

void SimpleButton::OnDisable() {
    if (button) button->onClick.Remove(_click);
}

void SimpleButton::OnClick() {
    if (animationUI) animationUI->Animate(buttonImage.Get(), duration, nullptr);
}

ZELBO_COMPONENT(SimpleButton, "Tovik.SimpleButton");

}  // namespace Tovik
