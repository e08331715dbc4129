#pragma once
// A clickable element: a press and a release inside its hit area (a graphic on its object or below)
// call the click listeners, unless the button or an opacity group above it is not interactable. Each
// click is also a UI game event message with the button as its source. A click then plays `clickSound`
// (a sound name, none when empty) after the listeners, so that a click that turns the sound back on is
// heard.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/CallbackList.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class UIButton : public SceneComponent,
                 public IPointerDownListener,
                 public IPointerUpListener,
                 public IClickListener {
public:
    bool interactable = true;
    std::string clickSound;
    CallbackList<> onClick;

    static void Describe(TypeBuilder<UIButton>& t);

    /// Interactable itself and under no group that forbids interaction.
    bool IsInteractable() const;
    /// Held down by the pointer right now.
    bool IsPressed() const { return pressed_; }
    /// Calls the click listeners as a click would (when interactable).
    void Click();

    void OnPointerDown(const UIPointerEvent& e) override;
    void OnPointerUp(const UIPointerEvent& e) override;
    void OnPointerClick(const UIPointerEvent& e) override;

private:
    bool pressed_ = false;
};

}  // namespace Engine
