/*
 * Registers enabled cameras, picks the main one, and flattens a camera with its object's pose into
 * a RenderCamera, the plain value that does the projection maths. The point and ray conversions
 * build a new RenderCamera on each call, so they follow the current pose, lens and screen size,
 * but also pay for collecting the effects.
 */
#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/render/detail/RenderRegistry.h"
#include "engine/render/Screen.h"

namespace Engine {

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("orthographic", &Camera::orthographic);
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("clearFlags", &Camera::clearFlags);
    t.Field("backgroundColor", &Camera::backgroundColor);
    t.Field("cullingMask", &Camera::cullingMask);
    t.Field("depth", &Camera::depth);
    t.Field("imageEffects", &Camera::imageEffects);
}
ZELBO_COMPONENT(Camera, "Camera");

void Camera::OnEnable() {
    RenderRegistry<Camera>::Add(this);
}
void Camera::OnDisable() {
    RenderRegistry<Camera>::Remove(this);
}
// Repeats OnDisable's removal so that the registry keeps no pointer to a destroyed camera.
Camera::~Camera() {
    RenderRegistry<Camera>::Remove(this);
}

const std::vector<Camera*>& Camera::AllCameras() {
    return RenderRegistry<Camera>::All();
}

// The first tagged camera ends the search whatever its depth. Otherwise the strict comparison lets
// the earlier of two equals win: depths 1, 0, 0 give the second camera.
Camera* Camera::Main() {
    Camera* lowest = nullptr;
    for (Camera* c : AllCameras()) {
        if (c->Object() && c->Object()->CompareTag("MainCamera")) return c;
        if (!lowest || c->depth < lowest->depth) lowest = c;
    }
    return lowest;
}

int Camera::PixelWidth() const {
    return Screen::Width();
}
int Camera::PixelHeight() const {
    return Screen::Height();
}

// Without an object the pose stays at RenderCamera's defaults and only the `imageEffects` list
// supplies effects.
RenderCamera Camera::ToRenderCamera() const {
    RenderCamera rc;
    if (const SceneObject* o = Object()) {
        rc.position = o->Position();
        rc.rotation = o->Rotation();
    }
    rc.orthographic = orthographic;
    rc.fieldOfView = fieldOfView;
    rc.orthographicSize = orthographicSize;
    rc.nearClip = nearClipPlane;
    rc.farClip = farClipPlane;
    rc.pixelWidth = PixelWidth();
    rc.pixelHeight = PixelHeight();
    switch (clearFlags) {
        case CameraClearFlags::Skybox:
            rc.clear = CameraClear::Sky;
            break;
        case CameraClearFlags::SolidColor:
            rc.clear = CameraClear::SolidColor;
            break;
        case CameraClearFlags::Depth:
            rc.clear = CameraClear::DepthOnly;
            break;
        case CameraClearFlags::Nothing:
            rc.clear = CameraClear::Nothing;
            break;
    }
    rc.backgroundColor = backgroundColor;
    rc.cullingMask = cullingMask.value;
    rc.depth = depth;
    // The list goes in ahead of the component effects, which fixes the order in which they are
    // applied; empty entries are dropped.
    for (const auto& m : imageEffects)
        if (m) rc.imageEffects.push_back(m);
    if (const SceneObject* o = Object()) {
        for (const auto& c : o->Components()) {
            // Components are filtered here on every call, so switching an effect on or off shows
            // in the next RenderCamera built.
            if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            // The cast finds effects by interface, so any component class can be one.
            // EffectMaterial also runs when a mere point conversion got here, possibly several
            // times a frame.
            if (auto* effect = dynamic_cast<IImageEffect*>(c.get())) {
                std::shared_ptr<const Material> m = effect->EffectMaterial();
                // No material: the image passes through unchanged.
                if (m) rc.imageEffects.push_back(std::move(m));
            }
        }
    }
    return rc;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return ToRenderCamera().WorldToScreenPoint(world);
}
Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ToRenderCamera().ScreenToWorldPoint(screen);
}
Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    return ToRenderCamera().ScreenPointToRay(screen);
}

}  // namespace Engine
