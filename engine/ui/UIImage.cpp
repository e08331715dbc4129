/*
 * Turns a sprite and its fill settings into geometry for the render list. A partial radial fill
 * becomes a triangle fan, and everything else becomes one quad cut down to the filled part. Both
 * are worked out in 0..1 coordinates that serve as texture coordinates and, through the rectangle
 * and matrix, as screen positions, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The point where a ray from the centre of the unit square at `angle` meets its border, in 0..1.
Vec2 SquareBorder(float angle) {
    const Vec2 d(std::cos(angle), std::sin(angle));
    const float m = std::max(std::abs(d.x), std::abs(d.y));
    // Stretches the direction until its longer component is 0.5: 45 degrees lands on the corner
    // (1, 1).
    return Vec2(0.5f, 0.5f) + d * (0.5f / m);
}

}  // namespace

void UIImage::Describe(TypeBuilder<UIImage>& t) {
    t.Base<UIGraphic>();
    t.Field("sprite", &UIImage::sprite);
    t.Field("fillMethod", &UIImage::fillMethod);
    t.Field("fillAmount", &UIImage::fillAmount);
    t.Field("fillOrigin", &UIImage::fillOrigin);
    t.Field("fillClockwise", &UIImage::fillClockwise);
}
ZELBO_COMPONENT(UIImage, "UIImage");

void UIImage::Emit(const UIDrawState& state, UIRenderList& out) {
    const ColorRGBA c = Tinted(state.alpha);
    const float amount = fillMethod == UIFillMethod::None ? 1.0f : Clamp01(fillAmount);
    if (c.a <= 0 || amount <= 0) return;
    const Vec2 size = state.rectMax - state.rectMin;
    auto at = [&](Vec2 uv) { return state.ToScreen(state.rectMin + uv * size); };

    // A full radial fill needs no fan and falls through to the whole quad.
    if (fillMethod == UIFillMethod::Radial360 && amount < 1) {
        // A fan from the centre through the border points the sweep passes: its start, each corner, its end.
        const float start = kPi * (-0.5f + 0.5f * static_cast<float>(((fillOrigin % 4) + 4) % 4));
        const float dir = fillClockwise ? -1.0f : 1.0f;
        const float sweep = amount * 2 * kPi;
        std::vector<float> angles{0};
        for (int k = 0; k < 4; ++k) {
            // Corners lie at 45 + 90k degrees; keep those inside the sweep, measured from the start.
            const float corner = kPi * 0.25f + kPi * 0.5f * static_cast<float>(k);
            // Angle from the start in the sweep's direction, wrapped to 0..2 pi because fmod keeps
            // the sign. From the bottom, clockwise at amount 0.5, the corners give 225, 135, 45
            // and 315 degrees; 45 and 135 lie inside the 180 degree sweep.
            float rel = std::fmod(dir * (corner - start), 2 * kPi);
            if (rel < 0) rel += 2 * kPi;
            if (rel > 0 && rel < sweep) angles.push_back(rel);
        }
        std::sort(angles.begin(), angles.end());
        // Kept corners are all smaller than the sweep, so appending it preserves the order.
        angles.push_back(sweep);
        std::vector<UIRenderList::Vertex> verts{{at({0.5f, 0.5f}), {0.5f, 0.5f}, c}};
        for (float rel : angles) {
            const Vec2 uv = SquareBorder(start + dir * rel);
            verts.push_back({at(uv), uv, c});
        }
        std::vector<uint32_t> idx;
        // Vertex 0 is the centre, shared by each triangle; four border points make three
        // triangles.
        for (uint32_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, i, i + 1});
        out.AddMesh(sprite, verts, idx);
        return;
    }

    Vec2 lo(0, 0), hi(1, 1);
    if (fillMethod == UIFillMethod::Horizontal) {
        // Origin 1 fills from the far side: amount 0.25 shows x from 0.75 to 1. Other values fill
        // from the near side.
        if (fillOrigin == 1)
            lo.x = 1 - amount;
        else
            hi.x = amount;
    } else if (fillMethod == UIFillMethod::Vertical) {
        if (fillOrigin == 1)
            lo.y = 1 - amount;
        else
            hi.y = amount;
    }
    const Vec2 corners[4] = {at(lo), at({hi.x, lo.y}), at(hi), at({lo.x, hi.y})};
    const Vec2 uvs[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    out.AddQuad(sprite, corners, uvs, c);
}

}  // namespace Engine
