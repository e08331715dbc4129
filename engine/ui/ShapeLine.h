#pragma once
// A straight thick line between two local points; switch it on and off with the component's enabled
// flag.
#include "engine/ui/VectorShape.h"

namespace Engine {

class ShapeLine : public VectorShape {
public:
    Vec3 start{0, 0, 0};
    Vec3 end{0, 0, 0};
    float thickness = 4;

    static void Describe(TypeBuilder<ShapeLine>& t);
    void Build(std::vector<Vec3>& triangles, Vec2 rectMin, Vec2 rectMax) const override;
};

}  // namespace Engine
