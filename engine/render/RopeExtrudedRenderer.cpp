/*
 * Sweeps a cross-section ring along a rope's particles. Rebuild splits the rope into untorn
 * pieces, smooths each with a spline, carries a frame along the curve and emits rings, side
 * triangles and end caps into one mesh. Awake creates that mesh, and until it has run Rebuild does
 * nothing. Points are worked out in world space and brought into the object's space as they are
 * stored.
 */
#include "engine/render/RopeExtrudedRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rope.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {
// Curve points added between two particles, so that a coarse rope still bends smoothly.
constexpr int kSubdivisions = 2;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve between them.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

std::vector<Vec2> RoundSection() {
    std::vector<Vec2> v;
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) / 8 * 2 * kPi;
        // Radius 0.5 makes the section one unit across; Rebuild doubles ring coordinates, which
        // turns these into unit vectors.
        v.emplace_back(std::cos(a) * 0.5f, std::sin(a) * 0.5f);
    }
    return v;
}

struct Chain {
    std::vector<Vec3> points;
    std::vector<float> radii;
};

// The rope's pieces as runs of particles: a torn element ends one piece and the next starts another.
std::vector<Chain> Pieces(const Rope& rope) {
    std::vector<Chain> pieces;
    const auto& elements = rope.Elements();
    Chain current;
    for (size_t e = 0; e < elements.size(); ++e) {
        const size_t a = size_t(elements[e].particle1), b = size_t(elements[e].particle2);
        // Only the first element of a piece adds its particle1. Later ones are taken to start
        // where the previous one ended, so three joined elements give four points.
        if (current.points.empty()) {
            current.points.push_back(rope.Positions()[a]);
            current.radii.push_back(rope.Radii()[a]);
        }
        current.points.push_back(rope.Positions()[b]);
        current.radii.push_back(rope.Radii()[b]);
        // The last element closes its piece whether torn or not; otherwise the final run would be
        // lost.
        if (rope.IsTornAfter(e) || e + 1 == elements.size()) {
            pieces.push_back(std::move(current));
            // A moved-from chain has unspecified contents, and the empty() test above needs a
            // truly empty one to start the next piece.
            current = Chain{};
        }
    }
    return pieces;
}

// Needs at least one point because of back(); chains from Pieces have two or more. Radii are
// interpolated linearly, so unlike the spline they cannot overshoot their neighbours.
Chain Smooth(const Chain& c) {
    Chain out;
    const size_t n = c.points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // The ends have no outer neighbour, so the end point stands in for it: at i = 0, p0 equals
        // p1.
        const Vec3& p0 = c.points[i == 0 ? 0 : i - 1];
        const Vec3& p3 = c.points[std::min(i + 2, n - 1)];
        for (int s = 0; s <= kSubdivisions; ++s) {
            if (s == 0 && i > 0) continue;
            const float t = float(s) / float(kSubdivisions + 1);
            out.points.push_back(CatmullRom(p0, c.points[i], c.points[i + 1], p3, t));
            out.radii.push_back(Lerp(c.radii[i], c.radii[i + 1], t));
        }
    }
    out.points.push_back(c.points.back());
    out.radii.push_back(c.radii.back());
    return out;
}
}  // namespace

void RopeSection::Describe(TypeBuilder<RopeSection>& t) {
    t.Field("vertices", &RopeSection::vertices);
}
ZELBO_TYPE(RopeSection, "RopeSection");

void RopeExtrudedRenderer::Describe(TypeBuilder<RopeExtrudedRenderer>& t) {
    t.Field("section", &RopeExtrudedRenderer::section);
    t.Field("thicknessScale", &RopeExtrudedRenderer::thicknessScale);
}
ZELBO_COMPONENT(RopeExtrudedRenderer, "RopeExtrudedRenderer");

void RopeExtrudedRenderer::Awake() {
    MeshRenderer* r = Object()->GetComponent<MeshRenderer>();
    // A MeshRenderer already on the object keeps its materials and only has its mesh replaced.
    if (!r) {
        r = Object()->AddComponent<MeshRenderer>();
        auto m = Material::Create("Zelbo/Toon", "Rope");
        m->SetColor("_Color", ColorRGBA(0.85f, 0.6f, 0.35f, 1));
        m->SetFloat("_Outline", 0.02f);
        m->SetColor("_OutlineColor", ColorRGBA(0.15f, 0.08f, 0.05f, 1));
        r->materials = {m};
    }
    // Starts empty and is handed over once; Rebuild then refills this same mesh.
    mesh_ = std::make_shared<Mesh>("Rope", std::vector<MeshVertex>{}, std::vector<uint32_t>{});
    r->SetMesh(mesh_);
}

void RopeExtrudedRenderer::LateUpdate() {
    Rebuild();
}

void RopeExtrudedRenderer::Rebuild() {
    const Rope* rope = Object()->GetComponent<Rope>();
    if (!rope || !mesh_) return;
    static const std::vector<Vec2> round = RoundSection();
    // Fewer than three points enclose no area, so such a section falls back to the round one.
    const std::vector<Vec2>& ring = section && section->vertices.size() >= 3 ? section->vertices : round;
    const size_t k = ring.size();
    const Mat4 toLocal = Object()->WorldToLocal();
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (const Chain& raw : Pieces(*rope)) {
        const Chain c = Smooth(raw);
        const size_t n = c.points.size();
        if (n < 2) continue;
        // All pieces share one vertex buffer, so each piece's indices are offset by the vertices
        // already there.
        const uint32_t base = uint32_t(vertices.size());
        // Frames carried along the curve (parallel transport), starting square to the camera axis.
        Vec3 tangent = glm::normalize(c.points[1] - c.points[0] + Vec3(1e-6f, 0, 0));
        // The cross product with z shrinks to nothing as the tangent nears the z axis, so from 0.9
        // on y is used instead.
        Vec3 normal = glm::abs(tangent.z) < 0.9f ? glm::normalize(glm::cross(tangent, Vec3(0, 0, 1)))
                                                 : glm::normalize(glm::cross(tangent, Vec3(0, 1, 0)));
        for (size_t i = 0; i < n; ++i) {
            // The direction runs from the previous point to the next, which averages the bend at
            // each ring; at the two ends it is one-sided.
            const Vec3 next = c.points[std::min(i + 1, n - 1)] - c.points[i == 0 ? 0 : i - 1];
            // Where the neighbours coincide there is no direction to normalise, so the ring keeps
            // the previous frame.
            if (glm::length(next) > 1e-6f) {
                const Vec3 t = glm::normalize(next);
                // Removing the part along the new tangent keeps the normal perpendicular while
                // turning it as little as possible, so the tube does not twist. The tiny offset
                // guards against normalising a zero vector.
                normal = glm::normalize(normal - t * glm::dot(normal, t) + Vec3(0, 0, 1e-6f));
                tangent = t;
            }
            const Vec3 binormal = glm::cross(tangent, normal);
            // This is the drawn diameter. A particle radius of 0.1 at scale 1 gives r = 0.2; `out`
            // has length 1 for the round section, so the surface lies 0.1 from the curve.
            const float r = c.radii[i] * thicknessScale * 2;
            for (size_t j = 0; j < k; ++j) {
                const Vec3 out = normal * ring[j].x * 2.0f + binormal * ring[j].y * 2.0f;
                const Vec3 p = c.points[i] + out * (r * 0.5f);
                vertices.push_back({Vec3(toLocal * Vec4(p, 1)),
                                    glm::normalize(Vec3(toLocal * Vec4(out, 0))),
                                    {float(j) / float(k), float(i)}});
            }
        }
        for (size_t i = 0; i + 1 < n; ++i)
            for (size_t j = 0; j < k; ++j) {
                // The modulo closes the ring: with k = 8, j = 7 is joined to vertex 0. a and b lie
                // on this ring, c2 and d on the next.
                const uint32_t a = base + uint32_t(i * k + j), b = base + uint32_t(i * k + (j + 1) % k);
                const uint32_t c2 = a + uint32_t(k), d = b + uint32_t(k);
                indices.insert(indices.end(), {a, c2, b, b, c2, d});
            }
        // Caps: a fan over each end ring, facing away from the tube.
        for (int end = 0; end < 2; ++end) {
            const size_t ringStart = end == 0 ? 0 : (n - 1) * k;
            const Vec3 centre = c.points[end == 0 ? 0 : n - 1];
            const Vec3 facing = end == 0 ? c.points[0] - c.points[1] : c.points[n - 1] - c.points[n - 2];
            const Vec3 along = glm::length(facing) > 1e-6f ? glm::normalize(facing) : Vec3(0, 0, -1);
            // Each cap adds just a centre vertex and reuses the end ring's vertices, whose normals
            // still point sideways.
            const uint32_t middle = uint32_t(vertices.size());
            vertices.push_back(
                {Vec3(toLocal * Vec4(centre, 1)), glm::normalize(Vec3(toLocal * Vec4(along, 0))), {0, 0}});
            for (size_t j = 0; j < k; ++j) {
                const uint32_t a = base + uint32_t(ringStart + j),
                               b = base + uint32_t(ringStart + (j + 1) % k);
                // The rings run the same way round but the ends face opposite ways, so the two
                // fans need opposite vertex orders.
                if (end == 0)
                    indices.insert(indices.end(), {middle, a, b});
                else
                    indices.insert(indices.end(), {middle, b, a});
            }
        }
    }
    // Also runs when the rope yields no pieces, which empties the mesh instead of leaving the last
    // tube visible.
    mesh_->SetData(std::move(vertices), std::move(indices));
}

}  // namespace Engine
