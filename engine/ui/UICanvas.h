#pragma once
// The root of a piece of screen UI. It covers the screen: its object sits at the screen's bottom-left
// corner scaled by the scale factor, so that one canvas unit is `ScaleFactor()` pixels and the world
// position of any element under it is its screen position in pixels. With scaleWithScreenSize the
// reference resolution is fitted to the screen (blending width and height by matchWidthOrHeight, 0 =
// width, 1 = height); otherwise the scale is the fixed scaleFactor. Canvases draw in sortOrder, then
// in hierarchy order. A canvas belongs at a root of its scene; a canvas under another one is an
// ordinary element of its parent.
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/StructureVersion.h"
#include "engine/ui/UILayout.h"

namespace Engine {

class UIRect;

class UICanvas : public SceneComponent {
public:
    Vec2 referenceResolution{540, 960};
    bool scaleWithScreenSize = true;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;
    int sortOrder = 0;

    static void Describe(TypeBuilder<UICanvas>& t);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Pixels per canvas unit.
    float ScaleFactor() const;
    /// The canvas size in canvas units (the screen divided by the scale), or the reference resolution.
    Vec2 Size(bool reference = false) const;
    Vec2 ScreenToCanvas(Vec2 screen) const { return screen / ScaleFactor(); }
    Vec2 CanvasToScreen(Vec2 canvas) const { return canvas * ScaleFactor(); }
    /// No canvas above it.
    bool IsRoot() const;
    UIRect* Rect() const;
    /// Places the object at the screen origin with the current scale (done every UI frame).
    void ApplyTransform();
    /// True once the UI has laid the canvas out: its elements then count as placed in the reference
    /// layout, and elements added later as placed in the current one.
    bool LaidOut() const { return laidOut_; }
    void MarkLaidOut();

    /// Enabled root canvases in drawing order (the list holds until the next call).
    static const std::vector<UICanvas*>& DrawOrder();
    /// The tree under the canvas as the UI's layout pass walks it.
    UILayout& Layout() { return layout_; }

private:
    void Unregister();
    bool laidOut_ = false;
    mutable bool root_ = true;
    mutable AncestryStamp rootFound_;  // when root_ was found
    UILayout layout_;
};

}  // namespace Engine
