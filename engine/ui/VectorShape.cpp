/*
 * Turns the triangles that a subclass supplies through Build into render output by one of two
 * routes. Emit converts them to screen vertices for a canvas, while EmitWorld transforms them by
 * the object and hands them over one at a time. Enabled shapes sit in a shared registry, from
 * which WorldShapes picks those with no canvas on their object or its ancestors.
 */
#include "engine/ui/VectorShape.h"

#include <algorithm>

#include "engine/ui/UICanvas.h"

namespace Engine {
namespace {
std::vector<VectorShape*>& Registry() {
    static std::vector<VectorShape*> r;
    return r;
}
bool OnCanvas(const SceneObject* o) {
    for (; o; o = o->Parent())
        if (o->GetComponent<UICanvas>()) return true;
    return false;
}
}  // namespace

void VectorShape::Describe(TypeBuilder<VectorShape>& t) {
    t.Base<UIGraphic>();
}

void VectorShape::OnEnable() {
    // The search keeps a shape from being registered twice, which would make WorldShapes return it
    // twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}
void VectorShape::OnDisable() {
    std::erase(Registry(), this);
}
void VectorShape::OnDestroy() {
    // The registry holds raw pointers, so a destroyed shape must not stay in it; erasing an absent
    // one does nothing.
    std::erase(Registry(), this);
}

std::vector<VectorShape*> VectorShape::WorldShapes() {
    std::vector<VectorShape*> out;
    for (VectorShape* s : Registry())
        if (s->IsActiveAndEnabled() && !OnCanvas(s->Object())) out.push_back(s);
    return out;
}

void VectorShape::Quad(std::vector<Vec3>& out, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    // Split along the diagonal a-c, with both triangles wound the same way.
    out.insert(out.end(), {a, b, c, a, c, d});
}

void VectorShape::Segment(std::vector<Vec3>& out, const Vec3& a, const Vec3& b, float thickness) {
    const Vec2 d(b.x - a.x, b.y - a.y);
    const float len = glm::length(d);
    // Guards the division by len below; a zero-length segment adds nothing.
    if (len <= 0 || thickness <= 0) return;
    // Half the thickness along the left-hand normal: from (0,0) to (10,0) with thickness 2, n is
    // (0,1) and the quad spans y from -1 to 1.
    const Vec3 n = Vec3(-d.y / len, d.x / len, 0) * (thickness * 0.5f);
    Quad(out, a - n, b - n, b + n, a + n);
}

void VectorShape::Emit(const UIDrawState& state, UIRenderList& out) {
    const ColorRGBA c = Tinted(state.alpha);
    if (c.a <= 0) return;
    std::vector<Vec3> tris;
    Build(tris, state.rectMin, state.rectMax);
    if (tris.empty()) return;
    std::vector<UIRenderList::Vertex> verts;
    std::vector<uint32_t> idx;
    verts.reserve(tris.size());
    for (const Vec3& p : tris) {
        idx.push_back(static_cast<uint32_t>(verts.size()));
        verts.push_back({state.ToScreen(p), {0.5f, 0.5f}, c});
    }
    out.AddMesh("", verts, idx);
}

void VectorShape::EmitWorld(UIRenderList& out) const {
    if (color.a <= 0) return;
    std::vector<Vec3> tris;
    Build(tris, {0, 0}, {0, 0});
    // The i + 2 bound drops an incomplete triangle at the end.
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        out.AddWorldTriangle(Object()->TransformPoint(tris[i]), Object()->TransformPoint(tris[i + 1]),
                             Object()->TransformPoint(tris[i + 2]), color);
}

}  // namespace Engine
