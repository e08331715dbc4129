#pragma once
// Base of everything the UI draws: a colour, whether it takes pointer hits, and how it adds itself
// to the frame's render list.
#include "engine/core/SceneObject.h"
#include "engine/ui/UIRenderList.h"

namespace Engine {

/// Where a graphic is drawn this frame: its local units to screen pixels, the opacity of everything
/// above it, and its rectangle in local units (zero without a UIRect).
struct UIDrawState {
    Mat4 toScreen{1.0f};
    float alpha = 1;
    Vec2 rectMin{0, 0};
    Vec2 rectMax{0, 0};

    Vec2 ToScreen(Vec2 local) const;
    Vec2 ToScreen(const Vec3& local) const;
    /// The local point under a screen point (on the element's plane).
    Vec2 ToLocal(Vec2 screen) const;
    /// Uniform scale of local units on screen (length of the transformed x axis).
    float ScreenScale() const;
    /// Angle of the local x axis on screen, radians.
    float ScreenRotation() const;
};

class UIGraphic : public SceneComponent {
public:
    ColorRGBA color = ColorRGBA::White();
    bool raycastTarget = true;

    static void Describe(TypeBuilder<UIGraphic>& t);

    /// Adds this graphic to the render list (it is on a visible canvas).
    virtual void Emit(const UIDrawState& state, UIRenderList& out) = 0;
    /// Whether a point (local units) hits the graphic; by default: inside its rectangle.
    virtual bool HitsLocal(Vec2 local, const UIDrawState& state) const;
    /// The colour with the given opacity applied.
    ColorRGBA Tinted(float alpha) const { return {color.r, color.g, color.b, color.a * alpha}; }
};

}  // namespace Engine
