#pragma once
// A filled or outlined rectangle: the element's rectangle when it has a UIRect, else `size` centred
// on the object.
#include "engine/ui/VectorShape.h"

namespace Engine {

class ShapeRectangle : public VectorShape {
public:
    Vec2 size{100, 100};
    /// 0 fills the rectangle; otherwise the width of its outline, drawn inside the border.
    float thickness = 0;

    static void Describe(TypeBuilder<ShapeRectangle>& t);
    void Build(std::vector<Vec3>& triangles, Vec2 rectMin, Vec2 rectMax) const override;
};

}  // namespace Engine
