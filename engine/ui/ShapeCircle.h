#pragma once
// A filled disc or a ring centred on the object.
#include "engine/ui/VectorShape.h"

namespace Engine {

class ShapeCircle : public VectorShape {
public:
    float radius = 50;
    /// 0 fills the disc; otherwise the width of the ring, inside the radius.
    float thickness = 0;
    int segments = 48;

    static void Describe(TypeBuilder<ShapeCircle>& t);
    void Build(std::vector<Vec3>& triangles, Vec2 rectMin, Vec2 rectMax) const override;
};

}  // namespace Engine
