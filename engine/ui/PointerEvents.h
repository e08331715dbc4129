#pragma once
// Pointer notices that UI components receive by implementing these interfaces. UISystem hit-tests the
// primary pointer against the drawn graphics, topmost first, and sends each notice to the nearest
// object, from the hit graphic's object up through its parents, that has a component listening for it.
// A drag starts once the held pointer has moved dragThreshold pixels from the press; a click is a
// release over the same click listener that took the press, without a drag in between. On release the
// order is: pointer up, click, end drag.
#include "engine/math/Math.h"

namespace Engine {

class SceneObject;

struct UIPointerEvent {
    /// Screen pixels, origin bottom-left.
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    /// Movement since the previous notice of this press, screen pixels.
    Vec2 delta{0, 0};
    /// The object that took the press and the one being dragged (may be null).
    SceneObject* pressObject = nullptr;
    SceneObject* dragObject = nullptr;
    bool dragging = false;
};

class IPointerDownListener {
public:
    virtual ~IPointerDownListener() = default;
    virtual void OnPointerDown(const UIPointerEvent& e) = 0;
};

class IBeginDragListener {
public:
    virtual ~IBeginDragListener() = default;
    virtual void OnBeginDrag(const UIPointerEvent& e) = 0;
};

class IEndDragListener {
public:
    virtual ~IEndDragListener() = default;
    virtual void OnEndDrag(const UIPointerEvent& e) = 0;
};

class IDragListener {
public:
    virtual ~IDragListener() = default;
    virtual void OnDrag(const UIPointerEvent& e) = 0;
};

class IPointerUpListener {
public:
    virtual ~IPointerUpListener() = default;
    virtual void OnPointerUp(const UIPointerEvent& e) = 0;
};

class IClickListener {
public:
    virtual ~IClickListener() = default;
    virtual void OnPointerClick(const UIPointerEvent& e) = 0;
};

}  // namespace Engine
