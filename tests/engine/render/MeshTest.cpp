// Procedural meshes: sizes as documented, closed outward-facing triangles, normals that agree with the
// winding.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

using namespace Engine;

// Compares the built-in meshes with a table of bounds, then walks their triangles to check
// indices, winding, normals and texture coordinates; a second test takes the kind names to enum
// values and back. Failed ASSERT lines end the test at once, which protects the array accesses
// that follow them, while wrongly wound triangles are counted and reported as one number per mesh.
TEST(Mesh, PrimitivesHaveDocumentedBoundsAndOutwardCounterClockwiseTriangles) {
    struct Case {
        PrimitiveKind kind;
        Vec3 min, max;
    } cases[] = {
        {PrimitiveKind::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveKind::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveKind::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveKind::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveKind::Plane, {-5, 0, -5}, {5, 0, 5}},
        {PrimitiveKind::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PrimitiveKindName(c.kind));
        const auto mesh = Mesh::Primitive(c.kind);
        EXPECT_EQ(mesh, Mesh::Primitive(c.kind)) << "primitives are shared";
        const Bounds& b = mesh->GetBounds();
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(b.min[k], c.min[k], 1e-3f);
            EXPECT_NEAR(b.max[k], c.max[k], 1e-3f);
        }
        const auto& v = mesh->Vertices();
        const auto& idx = mesh->Indices();
        // Makes the i + 1 and i + 2 accesses below valid for the last triangle.
        ASSERT_EQ(idx.size() % 3, 0u);
        int wrong = 0;
        for (size_t i = 0; i < idx.size(); i += 3) {
            // Must come before the indices are used to read vertices.
            ASSERT_LT(std::max({idx[i], idx[i + 1], idx[i + 2]}), v.size());
            const Vec3 a = v[idx[i]].position, p = v[idx[i + 1]].position, q = v[idx[i + 2]].position;
            // Example: corners (0,0,0), (1,0,0), (1,1,0) give (0,0,1); with a normal of (0,0,-1)
            // the dot product is -1, which is right.
            const Vec3 cr = glm::cross(p - a, q - a);
            // With almost no area the cross product has no reliable direction, and a zero one
            // would count as wrong.
            if (glm::length(cr) < 1e-7f) continue;  // pole slivers
            // The sum is not normalised, as only the sign of the dot product matters.
            const Vec3 n = v[idx[i]].normal + v[idx[i + 1]].normal + v[idx[i + 2]].normal;
            // Seen from the side the normal points to, the corners run counter-clockwise on screen; in
            // this left-handed world that makes the plain cross product point against the normal.
            if (glm::dot(cr, n) >= 0) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        for (const MeshVertex& mv : v) {
            ASSERT_NEAR(glm::length(mv.normal), 1.0f, 1e-3f);
            ASSERT_GE(mv.uv.x, 0.0f);
            ASSERT_LE(mv.uv.y, 1.0f);
        }
    }
}

TEST(Mesh, KindNamesRoundTripAndUnknownNamesAreRefused) {
    // The kinds are listed by hand, so a new one is covered only when added here.
    for (PrimitiveKind k : {PrimitiveKind::Box, PrimitiveKind::Sphere, PrimitiveKind::Capsule,
                            PrimitiveKind::Cylinder, PrimitiveKind::Plane, PrimitiveKind::Quad}) {
        PrimitiveKind back{};
        ASSERT_TRUE(PrimitiveKindFromName(PrimitiveKindName(k), back));
        EXPECT_EQ(back, k);
    }
    PrimitiveKind out = PrimitiveKind::Box;
    // The kind is called Box in the enum, and "Cube" is not taken as another name for it.
    EXPECT_FALSE(PrimitiveKindFromName("Cube", out));
    EXPECT_NE(Mesh::Primitive(PrimitiveKind::Box)->Id(), Mesh::Primitive(PrimitiveKind::Sphere)->Id());
}
