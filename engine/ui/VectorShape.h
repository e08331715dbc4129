#pragma once
// Base of the drawn vector shapes (rectangles, circles, lines, polylines). A shape on a canvas draws
// in canvas units like any UI graphic; a shape elsewhere draws in the world in its object's local x-y
// plane (world units), handed to the renderer as world triangles.
#include <vector>

#include "engine/ui/UIGraphic.h"

namespace Engine {

class VectorShape : public UIGraphic {
public:
    VectorShape() { raycastTarget = false; }
    static void Describe(TypeBuilder<VectorShape>& t);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The shape as triangles (three points each) in local units; `rectMin`/`rectMax` is the element's
    /// rectangle (zero without a UIRect).
    virtual void Build(std::vector<Vec3>& triangles, Vec2 rectMin, Vec2 rectMax) const = 0;

    void Emit(const UIDrawState& state, UIRenderList& out) override;
    /// Adds the shape in world space (it is not on a canvas).
    void EmitWorld(UIRenderList& out) const;

    /// Enabled shapes that are on no canvas.
    static std::vector<VectorShape*> WorldShapes();

protected:
    /// Adds the two triangles of quad a-b-c-d.
    static void Quad(std::vector<Vec3>& out, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    /// A thick segment from a to b in the x-y plane.
    static void Segment(std::vector<Vec3>& out, const Vec3& a, const Vec3& b, float thickness);
};

}  // namespace Engine
