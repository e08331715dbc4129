#pragma once
// The UI's part of the frame. After the timed work (RuntimeModule::Frame) it delivers the primary
// pointer's notices to UI components (see PointerEvents.h), laying the canvases out first when a press
// or release needs hit tests; after the after-update phase (LateFrame) it lays them out, and the frame's
// UIRenderList is built from that layout when the renderer asks for it. Drawing and hit-testing follow the
// same order: canvases by sort order, then hierarchy order; hits are tested topmost (last drawn) first.
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRenderList.h"

namespace Engine {

class UISystem : public RuntimeModule {
public:
    /// Pixels the held pointer must travel from the press before a drag begins.
    float dragThreshold = 10;

    /// The UI of the running runtime (nullptr without one).
    static UISystem* Current();

    void Frame() override;
    void LateFrame() override;

    /// The list of the layout made at the last LateFrame (built when first asked for, so a run that
    /// draws nothing builds none).
    const UIRenderList& DrawList();
    /// Lays out and rebuilds the render list now.
    const UIRenderList& Rebuild();

    struct Hit {
        SceneObject* object = nullptr;
        UIGraphic* graphic = nullptr;
    };
    /// Graphics that take pointer hits at a screen point, topmost first (lays out first).
    std::vector<Hit> Raycast(Vec2 screen);
    bool IsPointerOverUI(Vec2 screen) { return !Raycast(screen).empty(); }
    /// Whether a press at a screen point lands on an interactable button (the topmost graphic there is
    /// on the button's object or below it).
    bool IsOverButton(Vec2 screen);

private:
    void Collect();
    const UIDrawState& StateOf(const UILayout::Element& e) const { return states_[e.state].draw; }
    SceneObject* TopmostAt(Vec2 screen) const;
    void DispatchPointer();
    void Press(Vec2 pos);
    void Move(Vec2 pos);
    void Release(Vec2 pos);
    UIPointerEvent Event(Vec2 pos) const;

    std::vector<UILayout::Element> elements_;
    std::vector<UILayout::State> states_;  // of the objects laid out, canvas after canvas
    UIRenderList drawList_;
    bool drawListBuilt_ = false;
    bool held_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_{0, 0};
    Vec2 lastDragPosition_{0, 0};
    Ref<SceneObject> press_;
    Ref<SceneObject> click_;
    Ref<SceneObject> drag_;
};

}  // namespace Engine
