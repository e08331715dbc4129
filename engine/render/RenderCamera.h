#pragma once
// A camera's view of the world as plain data: placement, projection and the screen it draws to,
// with the conversions between world points and screen pixels (origin bottom-left, y up).
// The world is left-handed: x right, y up, z forward away from a camera at negative z.
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class Material;

struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 1};  ///< Unit length.
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

struct RenderCamera {
    Vec3 position{0, 2, -10};
    Quat rotation{1, 0, 0, 0};  ///< Identity looks along +z.
    bool orthographic = false;
    float fieldOfView = 60.0f;      ///< Vertical, degrees (perspective).
    float orthographicSize = 5.0f;  ///< Half the view's height in world units (orthographic).
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    int pixelWidth = 540;
    int pixelHeight = 960;
    CameraClear clear = CameraClear::Sky;
    ColorRGBA backgroundColor{0.19f, 0.30f, 0.47f, 1};
    uint32_t cullingMask = 0xFFFFFFFFu;  ///< Layers drawn.
    float depth = 0;                     ///< Cameras draw in rising depth order.
    /// Full-screen passes applied in order to what this camera drew (each material of an effect shader).
    std::vector<std::shared_ptr<const Material>> imageEffects;

    float Aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1.0f; }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// Pixels (x, y) with z = distance in front of the camera along its forward axis.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// Inverse of WorldToScreenPoint: screen pixels and a distance along the forward axis.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// The ray from the camera through a screen pixel (starting on the near plane).
    Ray ScreenPointToRay(const Vec2& screen) const;
};

/// The scene's one directional light.
struct DirectionalLightData {
    Vec3 direction = glm::normalize(Vec3(0.4f, -0.8f, 0.45f));  ///< Where the light travels to.
    ColorRGBA color = ColorRGBA::White();
    float intensity = 1.0f;
    ColorRGBA ambient{0.0f, 0.0f, 0.0f, 1};  ///< Added to every lit surface.
};

}  // namespace Engine
