/*
 * Builds the primitive shapes as vertex and index lists, and keeps mesh data together with its
 * bounds. BuildPrimitive fills a Builder from flat faces, revolved profiles and caps, then hands
 * the lists to the Mesh constructor, which passes them through SetData for the index check and the
 * bounds. Primitive caches one shared mesh per kind on top of that.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// The atomic increment gives distinct ids to meshes constructed on different threads.
std::atomic<uint64_t> g_nextMeshId{1};

// Indices count from the start of the whole vertex list, so several parts can be appended to one
// builder, as the cylinder does with its side and two caps.
struct Builder {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t Add(Vec3 p, Vec3 n, Vec2 uv) {
        vertices.push_back({p, n, uv});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

    // A flat rectangle centred at c facing n, spanning u and v = cross(u, n) (half sizes).
    void Face(Vec3 c, Vec3 n, Vec3 u, float halfU, float halfV) {
        // Expects n and u to be perpendicular unit vectors, so that v has unit length too. For the
        // quad, n (0, 0, -1) and u (1, 0, 0) give v (0, 1, 0), which puts uv (0, 0) at (-0.5,
        // -0.5). Swapping the operands would negate v and reverse the winding.
        const Vec3 v = glm::cross(u, n);
        const uint32_t i0 = Add(c - u * halfU - v * halfV, n, {0, 0});
        const uint32_t i1 = Add(c + u * halfU - v * halfV, n, {1, 0});
        const uint32_t i2 = Add(c + u * halfU + v * halfV, n, {1, 1});
        const uint32_t i3 = Add(c - u * halfU + v * halfV, n, {0, 1});
        Triangle(i0, i1, i2);
        Triangle(i0, i2, i3);
    }

    // Revolves a profile (radius, height, normal in the radius-height plane), given bottom to top,
    // around the y axis.
    struct ProfilePoint {
        float radius, y;
        Vec2 normal;
        float v;
    };
    void Revolve(const std::vector<ProfilePoint>& profile, int segments) {
        const uint32_t base = static_cast<uint32_t>(vertices.size());
        for (const ProfilePoint& p : profile) {
            // The last column repeats the first one's position but has t = 1 instead of 0, so the
            // texture does not run backwards across the seam. 24 segments make 25 vertices per
            // row.
            for (int j = 0; j <= segments; ++j) {
                const float t = static_cast<float>(j) / static_cast<float>(segments);
                const float a = t * 2.0f * kPi;
                const float ca = std::cos(a), sa = std::sin(a);
                Add({p.radius * ca, p.y, p.radius * sa},
                    glm::normalize(Vec3(p.normal.x * ca, p.normal.y, p.normal.x * sa)), {t, p.v});
            }
        }
        const uint32_t row = static_cast<uint32_t>(segments + 1);
        for (uint32_t i = 0; i + 1 < profile.size(); ++i) {
            for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
                // a and b lie on the lower row, c and d above them. With base 0 and 24 segments, i
                // = 0 and j = 1 give 1, 2, 26 and 27. The winding faces outwards because the
                // profile runs bottom to top; a reversed profile would turn the surface inside
                // out.
                const uint32_t a = base + i * row + j, b = a + 1, c = a + row, d = c + 1;
                Triangle(a, b, c);
                Triangle(b, d, c);
            }
        }
    }

    void Cap(float y, float radius, bool top, int segments) {
        const Vec3 n(0, top ? 1.0f : -1.0f, 0);
        // A cap has its own rim vertices, since the side's vertices at the same positions carry
        // horizontal normals and sharing them would smooth the edge.
        const uint32_t centre = Add({0, y, 0}, n, {0.5f, 0.5f});
        const uint32_t first = static_cast<uint32_t>(vertices.size());
        for (int j = 0; j <= segments; ++j) {
            const float a = static_cast<float>(j) / static_cast<float>(segments) * 2.0f * kPi;
            Add({radius * std::cos(a), y, radius * std::sin(a)}, n,
                {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            // Angles run from +x towards +z, so the same vertex order would face the same way on
            // both caps; the bottom one needs it reversed.
            if (top)
                Triangle(centre, first + j, first + j + 1);
            else
                Triangle(centre, first + j + 1, first + j);
        }
    }
};

// Rings of a hemisphere-capped shape: a sphere when halfHeight is 0, a capsule otherwise.
std::vector<Builder::ProfilePoint> RoundProfile(float radius, float halfHeight, int ringsPerHalf) {
    std::vector<Builder::ProfilePoint> profile;
    const float total = 2.0f * halfHeight + 2.0f * radius;
    const auto push = [&](float angle, float yOffset) {
        const float r = radius * std::cos(angle), y = radius * std::sin(angle) + yOffset;
        // The last member is the texture v, from 0 at the bottom pole to 1 at the top. For a
        // capsule with radius and halfHeight 0.5, the lower equator at y = -0.5 gets (-0.5 + 0.5 +
        // 0.5) / 2 = 0.25.
        profile.push_back({r, y, {std::cos(angle), std::sin(angle)}, (y + halfHeight + radius) / total});
    };
    for (int i = 0; i <= ringsPerHalf; ++i)
        push(-kPi / 2 + kPi / 2 * static_cast<float>(i) / ringsPerHalf, -halfHeight);
    // In a sphere both halves meet at one equator, so the upper half skips its first ring: 8 rings
    // per half give 9 + 8 = 17 rows. A capsule keeps both equators, and the band between them
    // becomes its straight wall.
    for (int i = halfHeight > 0 ? 0 : 1; i <= ringsPerHalf; ++i)
        push(kPi / 2 * static_cast<float>(i) / ringsPerHalf, halfHeight);
    return profile;
}

}  // namespace

const char* PrimitiveKindName(PrimitiveKind kind) {
    switch (kind) {
        case PrimitiveKind::Box:
            return "Box";
        case PrimitiveKind::Sphere:
            return "Sphere";
        case PrimitiveKind::Capsule:
            return "Capsule";
        case PrimitiveKind::Cylinder:
            return "Cylinder";
        case PrimitiveKind::Plane:
            return "Plane";
        case PrimitiveKind::Quad:
            return "Quad";
    }
    return "?";
}

// Matches the exact, case-sensitive spelling and leaves `out` untouched on failure. A new kind has
// to be added to this list as well as to PrimitiveKindName.
bool PrimitiveKindFromName(std::string_view name, PrimitiveKind& out) {
    for (PrimitiveKind k : {PrimitiveKind::Box, PrimitiveKind::Sphere, PrimitiveKind::Capsule,
                            PrimitiveKind::Cylinder, PrimitiveKind::Plane, PrimitiveKind::Quad}) {
        if (name == PrimitiveKindName(k)) {
            out = k;
            return true;
        }
    }
    return false;
}

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : name_(std::move(name)), id_(g_nextMeshId++) {
    SetData(std::move(vertices), std::move(indices));
    // SetData has already raised the version to 2; a new mesh starts at 1.
    version_ = 1;
}

void Mesh::SetData(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    // Checked before anything is assigned, so after a throw the mesh still has its old data,
    // bounds and version.
    for (uint32_t i : indices)
        if (i >= vertices.size()) throw std::invalid_argument("Mesh '" + name_ + "': index out of range");
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ++version_;
    bounds_ = {};
    if (!vertices_.empty()) {
        // Starting from a real vertex matters: a mesh spanning x from 3 to 4 would otherwise get
        // bounds from 0 to 4. Without vertices the bounds stay zero.
        bounds_.min = bounds_.max = vertices_[0].position;
        for (const MeshVertex& v : vertices_) {
            bounds_.min = glm::min(bounds_.min, v.position);
            bounds_.max = glm::max(bounds_.max, v.position);
        }
    }
}

Mesh::~Mesh() = default;

std::unique_ptr<Mesh> Mesh::BuildPrimitive(PrimitiveKind kind) {
    Builder b;
    constexpr int kSegments = 24;
    switch (kind) {
        case PrimitiveKind::Box:
            // Four vertices per face, 24 in total, let the corners carry a separate flat normal
            // for each side.
            b.Face({0, 0, -0.5f}, {0, 0, -1}, {1, 0, 0}, 0.5f, 0.5f);
            b.Face({0, 0, 0.5f}, {0, 0, 1}, {-1, 0, 0}, 0.5f, 0.5f);
            b.Face({0.5f, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.5f, 0.5f);
            b.Face({-0.5f, 0, 0}, {-1, 0, 0}, {0, 0, -1}, 0.5f, 0.5f);
            b.Face({0, 0.5f, 0}, {0, 1, 0}, {1, 0, 0}, 0.5f, 0.5f);
            b.Face({0, -0.5f, 0}, {0, -1, 0}, {1, 0, 0}, 0.5f, 0.5f);
            break;
        case PrimitiveKind::Sphere:
            b.Revolve(RoundProfile(0.5f, 0.0f, 8), kSegments);
            break;
        case PrimitiveKind::Capsule:
            b.Revolve(RoundProfile(0.5f, 0.5f, 6), kSegments);
            break;
        case PrimitiveKind::Cylinder:
            b.Revolve({{0.5f, -1.0f, {1, 0}, 0.0f}, {0.5f, 1.0f, {1, 0}, 1.0f}}, kSegments);
            b.Cap(1.0f, 0.5f, true, kSegments);
            b.Cap(-1.0f, 0.5f, false, kSegments);
            break;
        case PrimitiveKind::Plane:
            b.Face({0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 5.0f, 5.0f);
            break;
        case PrimitiveKind::Quad:
            b.Face({0, 0, 0}, {0, 0, -1}, {1, 0, 0}, 0.5f, 0.5f);
            break;
    }
    return std::make_unique<Mesh>(PrimitiveKindName(kind), std::move(b.vertices), std::move(b.indices));
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveKind kind) {
    // Indexed by the enum's value, so the size must grow with PrimitiveKind. The cache's own
    // reference keeps a mesh alive after its users let go.
    static std::array<std::shared_ptr<const Mesh>, 6> cache;
    auto& slot = cache[static_cast<size_t>(kind)];
    if (!slot) slot = std::shared_ptr<const Mesh>(BuildPrimitive(kind).release());
    return slot;
}

}  // namespace Engine
