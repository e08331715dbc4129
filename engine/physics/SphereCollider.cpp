/*
 * Builds the Bullet shape for a sphere and answers distance queries analytically, from the
 * object's current transform on each call.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    t.Base<Collider>();
    t.Field("radius", &SphereCollider::radius_);
}
ZELBO_COMPONENT(SphereCollider, "SphereCollider");

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Refresh();
}

PhysicsDetail::ShapePtr SphereCollider::CreateShape(const Vec3& scale) const {
    const float s = std::max({scale.x, scale.y, scale.z});
    // The floor keeps the sphere's size positive when the radius or scale is zero.
    return PhysicsDetail::MakePooledShape<btSphereShape>(std::max(radius_ * s, 1e-3f));
}

}  // namespace Engine

namespace Engine {

float SphereCollider::SurfaceDistance(const Vec3& point, Vec3& surface, Vec3& normal) const {
    const Vec3 scale = glm::abs(Object()->LossyScale());
    const float r = radius_ * std::max({scale.x, scale.y, scale.z});
    const Vec3 centre = Object()->TransformPoint(Center());
    const Vec3 away = point - centre;
    const float d = glm::length(away);
    // At the centre there is no direction to normalise, so up is used instead of dividing by zero.
    normal = d > 1e-6f ? away / d : Vec3(0, 1, 0);
    surface = centre + normal * r;
    // Negative inside: radius 0.5 at scale (1, 2, 1) gives r = 1, so a point 0.25 from the centre
    // returns -0.75.
    return d - r;
}

float SphereCollider::BoundingRadius() const {
    const Vec3 scale = glm::abs(Object()->LossyScale());
    return radius_ * std::max({scale.x, scale.y, scale.z});
}

}  // namespace Engine
