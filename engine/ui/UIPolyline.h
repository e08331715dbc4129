#pragma once
// A thick line through a list of local points, which callers may rewrite in place every frame.
#include <vector>

#include "engine/ui/VectorShape.h"

namespace Engine {

class UIPolyline : public VectorShape {
public:
    std::vector<Vec2> points;
    float thickness = 6;
    /// Joins the last point back to the first.
    bool closed = false;

    static void Describe(TypeBuilder<UIPolyline>& t);
    /// Sets point i, growing the list when needed.
    void SetPoint(size_t i, Vec2 p);
    void Build(std::vector<Vec3>& triangles, Vec2 rectMin, Vec2 rectMax) const override;
};

}  // namespace Engine
