// Camera conversions between world points and screen pixels (origin bottom-left, y up).
#include <gtest/gtest.h>

#include "engine/render/RenderCamera.h"

using namespace Engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(RenderCamera, WorldAndScreenPointsConvertBothWaysForBothProjections) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        RenderCamera cam;
        cam.orthographic = ortho;
        cam.rotation = EulerDegrees({10, 20, 0});
        // The point straight ahead lands in the middle at its distance.
        const Vec3 ahead = cam.position + cam.Forward() * 7.0f;
        ExpectNear(cam.WorldToScreenPoint(ahead), {270, 480, 7});
        for (Vec3 p : {Vec3(1, 3, 2), Vec3(-2, 0, 0), Vec3(0.5f, 4, 8)}) {
            const Vec3 s = cam.WorldToScreenPoint(p);
            ExpectNear(cam.ScreenToWorldPoint(s), p, 2e-3f);
        }
    }
}

TEST(RenderCamera, ScreenAxesMatchTheWorldAndRaysPassThroughThePixel) {
    RenderCamera cam;  // at (0, 2, -10) looking along +z
    const Vec3 right = cam.WorldToScreenPoint({1, 2, 0}), up = cam.WorldToScreenPoint({0, 3, 0});
    EXPECT_GT(right.x, 270);
    EXPECT_NEAR(right.y, 480, 1e-3f);
    EXPECT_GT(up.y, 480);
    EXPECT_NEAR(right.z, 10, 1e-4f);

    const Vec3 target(1.5f, -0.5f, 3);
    const Vec3 s = cam.WorldToScreenPoint(target);
    const Ray ray = cam.ScreenPointToRay({s.x, s.y});
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
    const float along = glm::dot(target - ray.origin, ray.direction);
    ExpectNear(ray.GetPoint(along), target, 2e-3f);

    // The rope-cut idiom: screen z = minus the camera's z reaches the plane z = 0.
    const Vec3 onPlane = cam.ScreenToWorldPoint({100, 700, -cam.position.z});
    EXPECT_NEAR(onPlane.z, 0, 1e-4f);
}
