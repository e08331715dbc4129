/*
 * Converts points between an element's local plane and the screen through its matrix, and supplies
 * the default rectangle hit test for graphics.
 */
#include "engine/ui/UIGraphic.h"

#include <cmath>

namespace Engine {

Vec2 UIDrawState::ToScreen(Vec2 local) const {
    return ToScreen(Vec3(local, 0));
}

Vec2 UIDrawState::ToScreen(const Vec3& local) const {
    const Vec4 p = toScreen * Vec4(local, 1);
    return {p.x, p.y};
}

Vec2 UIDrawState::ToLocal(Vec2 screen) const {
    // Solve toScreen * (x, y, 0, 1) = (sx, sy, *, *) for x, y (the element's plane is its local z = 0).
    const float a = toScreen[0][0], b = toScreen[1][0], c = toScreen[0][1], d = toScreen[1][1];
    // Inverts the 2x2 part of the matrix. With scale 2 and x offset 10, screen x 30 gives (2 * 20)
    // / 4 = 10.
    const float det = a * d - b * c;
    // A flattened or edge-on element has no inverse, so a far-off point is returned that misses
    // ordinary rectangles.
    if (std::abs(det) < 1e-12f) return {1e30f, 1e30f};
    const float x = screen.x - toScreen[3][0], y = screen.y - toScreen[3][1];
    return {(d * x - b * y) / det, (-c * x + a * y) / det};
}

float UIDrawState::ScreenScale() const {
    return glm::length(Vec2(toScreen[0][0], toScreen[0][1]));
}

float UIDrawState::ScreenRotation() const {
    return std::atan2(toScreen[0][1], toScreen[0][0]);
}

void UIGraphic::Describe(TypeBuilder<UIGraphic>& t) {
    t.Field("color", &UIGraphic::color);
    t.Field("raycastTarget", &UIGraphic::raycastTarget);
}

bool UIGraphic::HitsLocal(Vec2 local, const UIDrawState& state) const {
    // Edges count as inside, but an empty rectangle is never hit, not even at its own origin.
    return local.x >= state.rectMin.x && local.x <= state.rectMax.x && local.y >= state.rectMin.y &&
           local.y <= state.rectMax.y && state.rectMax.x > state.rectMin.x &&
           state.rectMax.y > state.rectMin.y;
}

}  // namespace Engine
