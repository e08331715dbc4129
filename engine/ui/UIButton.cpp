/*
 * Turns pointer notices into a pressed state and clicks. Pointer clicks and direct calls both go
 * through Click, which checks interactability before it sends or calls anything.
 */
#include "engine/ui/UIButton.h"

#include "engine/audio/Audio.h"
#include "engine/ui/UIGameEvents.h"
#include "engine/ui/UIOpacityGroup.h"

namespace Engine {

void UIButton::Describe(TypeBuilder<UIButton>& t) {
    t.Field("interactable", &UIButton::interactable);
    t.Field("clickSound", &UIButton::clickSound);
    t.Method("Click", &UIButton::Click);
}
ZELBO_COMPONENT(UIButton, "UIButton");

bool UIButton::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && UIOpacityGroup::InteractableAt(Object());
}

void UIButton::Click() {
    if (!IsInteractable()) return;
    // Before the listeners, which may unload the button's scene.
    UIGameEvents::Send(Object());
    onClick.Invoke();
    if (!clickSound.empty()) Audio::Play(clickSound);
}

void UIButton::OnPointerDown(const UIPointerEvent&) {
    // A press on a button that is not interactable never shows as pressed.
    pressed_ = IsInteractable();
}

void UIButton::OnPointerUp(const UIPointerEvent&) {
    pressed_ = false;
}

// Interactability is checked again here, so a button disabled between press and release ignores
// the click.
void UIButton::OnPointerClick(const UIPointerEvent&) {
    Click();
}

}  // namespace Engine
