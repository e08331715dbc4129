/*
 * Casts a collider's capsule along a polyline and returns the first touch, or nothing if the path
 * is clear or has fewer than two points. The capsule's world size and its offset from path[0] are
 * worked out once, then reused for each segment.
 */
#include "combat/BodySweep.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

namespace Zelbo {

using Engine::Vec3;

namespace {
// The swept capsule is this much thinner than the body, so that the ground it stands on (or a wall it
// leans on) is not taken for the first touch.
constexpr float kSkin = 0.05f;
}  // namespace

std::optional<PathHit> SweepAlong(const Engine::CapsuleCollider& body, const std::vector<Vec3>& path) {
    if (path.size() < 2) return std::nullopt;
    const Engine::SceneObject& self = *body.Object();
    const Vec3 scale = glm::abs(self.LossyScale());
    const int axis = std::clamp(body.Direction(), 0, 2);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    const float radius = body.Radius() * across;
    // Half the distance between the cap centres. With radius 0.5, height 2 and scale (1, 2, 1)
    // along y, the radius stays 0.5 and this is 2 * 2 * 0.5 - 0.5 = 1.5. A body shorter than its
    // caps gives 0, a sphere.
    const float half = std::max(0.0f, body.Height() * scale[axis] * 0.5f - radius);
    Vec3 along(0, 0, 0);
    along[axis] = 1;
    const Vec3 centre = body.WorldCenter();
    const Vec3 up = glm::normalize(self.TransformDirection(along)) * half;
    const Vec3 end1 = centre - up - path[0], end2 = centre + up - path[0];
    const int layer = self.Layer();
    // Clearing the body's own layer keeps the cast from hitting the body itself; other objects on
    // that layer are passed over too.
    const Engine::LayerMask mask(Engine::Physics::GetLayerCollisionMask(layer).value & ~(1u << layer));
    float travelled = 0;
    for (size_t s = 0; s + 1 < path.size(); ++s) {
        const Vec3 step = path[s + 1] - path[s];
        const float length = glm::length(step);
        // A repeated point has no direction to cast in and would make the division below one by
        // zero.
        if (length <= 0) continue;
        Engine::RaycastHit hit;
        if (Engine::Physics::CapsuleCast(path[s] + end1, path[s] + end2, radius - kSkin, step, hit, length,
                                         mask)) {
            const Vec3 at = path[s] + step * (hit.distance / length);
            return PathHit{s, at, hit.point, travelled + hit.distance, hit.object, hit.collider};
        }
        travelled += length;
    }
    return std::nullopt;
}

}  // namespace Zelbo
