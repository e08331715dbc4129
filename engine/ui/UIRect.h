#pragma once
// The rectangle of a UI element, in the units of its canvas. The scene object's local position is
// where the rectangle's pivot sits relative to the parent rectangle's pivot (so position tweens and
// SetPosition at screen points work as for any object). Anchors say how the element follows its
// parent: when the parent's size differs from the one it had (the reference layout at first, a
// resized window later) the element keeps its offset from its anchor point, and stretching anchors
// (anchorMin != anchorMax) resize it with the parent. The positions of elements that are under a canvas
// when it is first laid out (a loaded scene, UI built before the first frame, inactive panels included)
// count as positions in the reference layout; elements added later are taken where they are put.
#include "engine/core/SceneObject.h"
#include "engine/core/StructureVersion.h"

namespace Engine {

class UICanvas;

class UIRect : public SceneComponent {
public:
    /// Anchor box in fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right).
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point of this rectangle that the position refers to, in fractions of its size.
    Vec2 pivot{0.5f, 0.5f};
    /// Size beyond the anchor box (the whole size when both anchors are equal).
    Vec2 sizeDelta{100, 100};

    static void Describe(TypeBuilder<UIRect>& t);

    /// Current size in canvas units.
    Vec2 Size() const { return SizeFor(false); }
    /// Makes the current size `size` by adjusting sizeDelta.
    void SetSize(Vec2 size);
    /// Offset of the pivot from the anchor reference point (canvas units).
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// Rectangle corners in local units (relative to the pivot).
    Vec2 LocalMin() const { return -pivot * Size(); }
    Vec2 LocalMax() const { return (Vec2(1, 1) - pivot) * Size(); }
    /// The rectangle of the parent object, if it has one.
    UIRect* ParentRect() const {
        Refresh();
        return parent_;
    }
    /// The root canvas above (or on) this element.
    UICanvas* Canvas() const {
        Refresh();
        return canvas_;
    }

    /// Moves the element by the change of its anchor point since the last call (the UI does this
    /// every frame before hit tests and drawing).
    void FollowAnchors();
    /// The same, under a laid-out canvas, with the parent's rectangle and its current size known (the
    /// UI's top-down pass); `parent` is nullptr when the parent object has no rectangle.
    void FollowAnchors(const UIRect* parent, Vec2 parentSize) {
        const Vec2 now = parent ? AnchorIn(*parent, parentSize) : Vec2(0, 0);
        if (!following_) {
            lastAnchorPoint_ = now;
            following_ = true;
        }
        if (now != lastAnchorPoint_) MoveTo(now);
    }
    /// The current size for a parent rectangle of `parentSize` (zero when there is none).
    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + sizeDelta; }
    /// Starts following from the anchor point of the reference layout (or of the current one).
    void BeginFollowing(bool fromReference);

private:
    friend class UICanvas;
    Vec2 SizeFor(bool reference) const;
    Vec2 AnchorPoint(bool reference) const;
    Vec2 AnchorIn(const UIRect& parent, Vec2 parentSize) const {
        const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
        return -parent.pivot * parentSize + parentSize * anchor;
    }
    void MoveTo(Vec2 anchorPoint);
    const UICanvas* DrivingCanvas() const {
        Refresh();
        return driving_;
    }
    /// Finds the parent rectangle and the canvases again when the structure of this element's tree
    /// changed since.
    void Refresh() const {
        if (!found_.Holds(Object())) Find();
    }
    void Find() const;

    Vec2 lastAnchorPoint_{0, 0};
    bool following_ = false;
    // The lookups along the hierarchy, and when they were made.
    mutable AncestryStamp found_;
    mutable UIRect* parent_ = nullptr;
    mutable UICanvas* canvas_ = nullptr;
    mutable const UICanvas* driving_ = nullptr;  // the canvas on this object when it is a root canvas
};

}  // namespace Engine
