/*
 * Lets the pointer drag a UI element about its canvas. Starting a drag dims the element and stops
 * it blocking raycasts, each move shifts its anchored position, and the end undoes the first two;
 * onDragStart and onDragEnd fire after those changes are made.
 */
#include "game/ui/DraggableUI.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Tovik {

void DraggableUI::Describe(Engine::TypeBuilder<DraggableUI>& t) {
    t.Field("mainCanvas", &DraggableUI::mainCanvas);
}

void DraggableUI::Awake() {
    // With no canvas set, takes the nearest one above; the search starts at the parent, so a
    // canvas on this same object is not considered.
    if (!mainCanvas)
        for (Engine::SceneObject* o = Object()->Parent(); o && !mainCanvas; o = o->Parent())
            mainCanvas = o->GetComponent<Engine::UICanvas>();
    _rectTransform = Object()->GetComponent<Engine::UIRect>();
    _canvasGroup = Object()->GetComponent<Engine::UIOpacityGroup>();
    // Only logged: the handlers check both components and skip what they cannot do.
    if (!_rectTransform || !_canvasGroup)
        Engine::Log::Error("DraggableUI on '" + Object()->Path() +
                           "' needs a UIRect and a UIOpacityGroup on its object");
}

void DraggableUI::OnPointerDown(const Engine::UIPointerEvent&) {}

void DraggableUI::FadeTo(float alpha) {
    if (!_canvasGroup) return;
    Engine::Ref<Engine::UIOpacityGroup> group = _canvasGroup;
    Engine::Tweens::FloatTo([group] { return group ? group->alpha : 0.0f; },
                            [group](float a) {
                                if (group) group->alpha = a;
                            },
                            alpha, 0.1f, group.Get());
}

void DraggableUI::OnBeginDrag(const Engine::UIPointerEvent&) {
    FadeTo(0.6f);
    // Lets raycasts reach what lies under the dragged element, such as a drop target; OnEndDrag
    // has to restore it or the element could not be grabbed again.
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
    onDragStart.Invoke();
}

void DraggableUI::OnDrag(const Engine::UIPointerEvent& e) {
    if (!_rectTransform) return;
    const float scale = mainCanvas ? mainCanvas->ScaleFactor() : 1.0f;
    // Converts pointer movement to canvas units: a delta of 30 at scale factor 1.5 moves the
    // element by 20.
    _rectTransform->SetAnchoredPosition(_rectTransform->AnchoredPosition() + e.delta / scale);
}

void DraggableUI::OnEndDrag(const Engine::UIPointerEvent&) {
    FadeTo(1.0f);
    if (_canvasGroup) _canvasGroup->blocksRaycasts = true;
    onDragEnd.Invoke();
}

ZELBO_COMPONENT(DraggableUI, "Tovik.DraggableUI");

}  // namespace Tovik
