#pragma once
// The camera component: draws the scene from its object's pose, converts between world points and
// screen pixels (origin bottom-left, y up), and runs the image effects switched on for it.
#include <memory>
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderCamera.h"

namespace Engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
ZELBO_ENUM_NAMES(CameraClearFlags, {CameraClearFlags::Skybox, "Skybox"},
                 {CameraClearFlags::SolidColor, "SolidColor"}, {CameraClearFlags::Depth, "Depth"},
                 {CameraClearFlags::Nothing, "Nothing"})

/// A component on a camera's object that post-processes what the camera drew. Enabling or disabling the
/// component switches the effect; effects run in component order.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    /// The material (of an image-effect shader) to draw the camera image through this frame, with its
    /// parameters set; null passes the image through unchanged.
    virtual std::shared_ptr<const Material> EffectMaterial() = 0;
};

class Camera : public SceneComponent {
public:
    float fieldOfView = 60;  ///< Vertical, degrees.
    bool orthographic = false;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    ColorRGBA backgroundColor{0.19f, 0.30f, 0.47f, 1};
    LayerMask cullingMask = LayerMask::Everything();
    float depth = 0;
    /// Effects that always run (materials of image-effect shaders), before those of IImageEffect components.
    std::vector<std::shared_ptr<Material>> imageEffects;

    static void Describe(TypeBuilder<Camera>& t);
    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

    /// The camera tagged "MainCamera" that is enabled, else the enabled camera of lowest depth; null if none.
    static Camera* Main();
    /// Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();

    /// This camera as the renderer sees it, on a screen of `Screen` size, with its effects collected.
    RenderCamera ToRenderCamera() const;
    int PixelWidth() const;
    int PixelHeight() const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const;
};

}  // namespace Engine
