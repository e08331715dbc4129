/*
 * Builds a disc or ring around the local origin as a triangle list, one wedge or quad per segment,
 * ignoring the element's rectangle.
 */
#include "engine/ui/ShapeCircle.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void ShapeCircle::Describe(TypeBuilder<ShapeCircle>& t) {
    t.Base<VectorShape>();
    t.Field("radius", &ShapeCircle::radius);
    t.Field("thickness", &ShapeCircle::thickness);
    t.Field("segments", &ShapeCircle::segments);
}
ZELBO_COMPONENT(ShapeCircle, "ShapeCircle");

void ShapeCircle::Build(std::vector<Vec3>& out, Vec2, Vec2) const {
    if (radius <= 0) return;
    const int n = std::max(3, segments);
    // A thickness that reaches the radius leaves no hole: radius 50 with thickness 60 gives 0,
    // drawn as a filled disc.
    const float inner = thickness > 0 ? std::max(0.0f, radius - thickness) : 0.0f;
    auto at = [&](int i, float r) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        return Vec3(std::cos(a) * r, std::sin(a) * r, 0);
    };
    // The last step uses at(n), a full turn, which closes the outline.
    for (int i = 0; i < n; ++i) {
        if (inner <= 0)
            out.insert(out.end(), {Vec3(0, 0, 0), at(i, radius), at(i + 1, radius)});
        else
            Quad(out, at(i, inner), at(i, radius), at(i + 1, radius), at(i + 1, inner));
    }
}

}  // namespace Engine
