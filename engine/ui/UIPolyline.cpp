/*
 * Builds the triangles of a thick line, one Segment call per pair of neighbouring points, plus
 * filler triangles where two segments meet.
 */
#include "engine/ui/UIPolyline.h"

namespace Engine {

void UIPolyline::Describe(TypeBuilder<UIPolyline>& t) {
    t.Base<VectorShape>();
    t.Field("points", &UIPolyline::points);
    t.Field("thickness", &UIPolyline::thickness);
    t.Field("closed", &UIPolyline::closed);
}
ZELBO_COMPONENT(UIPolyline, "UIPolyline");

void UIPolyline::SetPoint(size_t i, Vec2 p) {
    // New slots are filled with p, so setting point 3 of a one-point list also puts points 1 and 2
    // at p.
    if (points.size() <= i) points.resize(i + 1, p);
    points[i] = p;
}

void UIPolyline::Build(std::vector<Vec3>& out, Vec2, Vec2) const {
    const size_t n = points.size();
    if (n < 2 || thickness <= 0) return;
    // Closing needs three points or more: four points give 4 segments closed and 3 open, while two
    // points give 1 either way.
    const size_t segments = closed && n > 2 ? n : n - 1;
    const float half = thickness * 0.5f;
    auto normal = [&](size_t i) {
        const Vec2 d = points[(i + 1) % n] - points[i];
        const float len = glm::length(d);
        // Repeated points have no direction; a zero normal avoids dividing by zero and flattens
        // the wedge.
        return len > 0 ? Vec2(-d.y, d.x) / len * half : Vec2(0, 0);
    };
    for (size_t i = 0; i < segments; ++i) {
        const Vec3 a(points[i], 0), b(points[(i + 1) % n], 0);
        Segment(out, a, b, thickness);
        // Fill the wedge where this segment meets the next one.
        if (i + 1 < segments || (closed && n > 2)) {
            const Vec2 n0 = normal(i), n1 = normal((i + 1) % n);
            const Vec2 p = points[(i + 1) % n];
            out.insert(out.end(), {Vec3(p, 0), Vec3(p + n0, 0), Vec3(p + n1, 0)});
            out.insert(out.end(), {Vec3(p, 0), Vec3(p - n0, 0), Vec3(p - n1, 0)});
        }
    }
}

}  // namespace Engine
