#pragma once
// A UI element the player can drag around the screen: it follows the finger exactly on any screen size,
// turns see-through while dragged and lets the pointer reach what lies under it for the drop.
#include "engine/core/SceneComponent.h"
#include "engine/core/CallbackList.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIOpacityGroup.h"
#include "engine/ui/UIRect.h"

namespace Tovik {

class DraggableUI : public Engine::SceneComponent,
                    public Engine::IPointerDownListener,
                    public Engine::IBeginDragListener,
                    public Engine::IEndDragListener,
                    public Engine::IDragListener {
public:
    /// When not set, the nearest canvas among the parents.
    Engine::Ref<Engine::UICanvas> mainCanvas;
    Engine::CallbackList<> onDragStart;
    Engine::CallbackList<> onDragEnd;

    static void Describe(Engine::TypeBuilder<DraggableUI>& t);
    void Awake() override;

    /// Does nothing; it makes the element a drag target.
    void OnPointerDown(const Engine::UIPointerEvent& e) override;
    void OnBeginDrag(const Engine::UIPointerEvent& e) override;
    void OnEndDrag(const Engine::UIPointerEvent& e) override;
    void OnDrag(const Engine::UIPointerEvent& e) override;

private:
    void FadeTo(float alpha);

    Engine::Ref<Engine::UIRect> _rectTransform;
    Engine::Ref<Engine::UIOpacityGroup> _canvasGroup;
};

}  // namespace Tovik
