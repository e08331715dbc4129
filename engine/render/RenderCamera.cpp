/*
 * Converts between world points and screen pixels by way of view space, where z is the distance
 * along the camera's forward axis. WorldToScreenPoint goes through the matrices, while
 * ScreenToWorldPoint undoes the projection by hand, so a change to how either projection works has
 * to be made in both.
 */
#include "engine/render/RenderCamera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Mat4 RenderCamera::ViewMatrix() const {
    const Mat4 world = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(world);
}

Mat4 RenderCamera::ProjectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 RenderCamera::WorldToScreenPoint(const Vec3& world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = ProjectionMatrix() * view;
    // A point in the plane of a perspective camera has w = 0; the small divisor avoids dividing by
    // zero.
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    const Vec3 ndc = Vec3(clip) / w;
    return {(ndc.x + 1.0f) * 0.5f * static_cast<float>(pixelWidth),
            (ndc.y + 1.0f) * 0.5f * static_cast<float>(pixelHeight), view.z};
}

Vec3 RenderCamera::ScreenToWorldPoint(const Vec3& screen) const {
    const float nx = screen.x / static_cast<float>(pixelWidth) * 2.0f - 1.0f;
    const float ny = screen.y / static_cast<float>(pixelHeight) * 2.0f - 1.0f;
    Vec3 viewPoint;
    if (orthographic) {
        viewPoint = {nx * orthographicSize * Aspect(), ny * orthographicSize, screen.z};
    } else {
        // Half the view's height at distance 1: 60 degrees gives tan 30 = 0.577, so at z = 10 the
        // view reaches 5.77 up and down.
        const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        viewPoint = {nx * t * Aspect() * screen.z, ny * t * screen.z, screen.z};
    }
    return position + rotation * viewPoint;
}

Ray RenderCamera::ScreenPointToRay(const Vec2& screen) const {
    const Vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClip});
    // The second point only sets the direction, so one unit further is enough; orthographic rays
    // come out parallel to the forward axis.
    const Vec3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClip + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace Engine
