/*
 * Builds a rectangle as one quad when filled, or as four bars when outlined.
 */
#include "engine/ui/ShapeRectangle.h"

#include <algorithm>

namespace Engine {

void ShapeRectangle::Describe(TypeBuilder<ShapeRectangle>& t) {
    t.Base<VectorShape>();
    t.Field("size", &ShapeRectangle::size);
    t.Field("thickness", &ShapeRectangle::thickness);
}
ZELBO_COMPONENT(ShapeRectangle, "ShapeRectangle");

void ShapeRectangle::Build(std::vector<Vec3>& out, Vec2 lo, Vec2 hi) const {
    // An empty rectangle falls back to `size`: 100 by 100 spans -50 to 50.
    if (hi.x <= lo.x || hi.y <= lo.y) {
        lo = -size * 0.5f;
        hi = size * 0.5f;
    }
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    auto p = [](float x, float y) { return Vec3(x, y, 0); };
    const float t = std::min({thickness, (hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f});
    // Bars reaching half the shorter side would close the hole, so one quad is drawn: 100 by 20
    // with thickness 15 caps t at 10 and fills.
    if (thickness <= 0 || t >= std::min(hi.x - lo.x, hi.y - lo.y) * 0.5f) {
        Quad(out, p(lo.x, lo.y), p(hi.x, lo.y), p(hi.x, hi.y), p(lo.x, hi.y));
        return;
    }
    // The side bars fit between these two, so corners are not covered twice.
    Quad(out, p(lo.x, lo.y), p(hi.x, lo.y), p(hi.x, lo.y + t), p(lo.x, lo.y + t));                  // bottom
    Quad(out, p(lo.x, hi.y - t), p(hi.x, hi.y - t), p(hi.x, hi.y), p(lo.x, hi.y));                  // top
    Quad(out, p(lo.x, lo.y + t), p(lo.x + t, lo.y + t), p(lo.x + t, hi.y - t), p(lo.x, hi.y - t));  // left
    Quad(out, p(hi.x - t, lo.y + t), p(hi.x, lo.y + t), p(hi.x, hi.y - t), p(hi.x - t, hi.y - t));  // right
}

}  // namespace Engine
