/*
 * Turns a radius, a total height and an axis into a Bullet capsule, and measures distances to the
 * same volume without Bullet. Both paths treat the capsule as a segment along its axis with a
 * radius around it, and derive the scaled sizes separately, so a change to the scaling rule in one
 * must be made in the other. The setters store a value and call Refresh to rebuild the shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Engine {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>();
    t.Field("radius", &CapsuleCollider::radius_);
    t.Field("height", &CapsuleCollider::height_);
    t.Field("direction", &CapsuleCollider::direction_);
}
ZELBO_COMPONENT(CapsuleCollider, "CapsuleCollider");

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Refresh();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Refresh();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    Refresh();
}

PhysicsDetail::ShapePtr CapsuleCollider::CreateShape(const Vec3& scale) const {
    // Clamped again because Describe registers the field itself, which does not pass through
    // SetDirection.
    const int axis = std::clamp(direction_, 0, 2);
    // The radius scales with the larger of the two cross axes, the height with the capsule's own axis.
    const float across = axis == 0   ? std::max(scale.y, scale.z)
                         : axis == 1 ? std::max(scale.x, scale.z)
                                     : std::max(scale.x, scale.y);
    const float r = std::max(radius_ * across, 1e-3f);
    const float h = std::max(height_ * scale[axis], 2 * r);
    // Bullet's capsule height leaves out the two caps: radius 0.5 and height 2 at scale 1 give a
    // cylinder of 1. A height below two radii ends as 0, a sphere.
    const float cylinder = h - 2 * r;
    if (axis == 0) return PhysicsDetail::MakePooledShape<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return PhysicsDetail::MakePooledShape<btCapsuleShapeZ>(r, cylinder);
    return PhysicsDetail::MakePooledShape<btCapsuleShape>(r, cylinder);
}

}  // namespace Engine

namespace Engine {

float CapsuleCollider::SurfaceDistance(const Vec3& point, Vec3& surface, Vec3& normal) const {
    const int axis = std::clamp(direction_, 0, 2);
    const Vec3 scale = glm::abs(Object()->LossyScale());
    const float across = axis == 0   ? std::max(scale.y, scale.z)
                         : axis == 1 ? std::max(scale.x, scale.z)
                                     : std::max(scale.x, scale.y);
    const float r = std::max(radius_ * across, 1e-3f);
    const float halfSegment = std::max(0.5f * height_ * scale[axis] - r, 0.0f);
    Vec3 along(0);
    along[axis] = 1;
    along = Object()->Rotation() * along;
    const Vec3 centre = Object()->TransformPoint(Center());
    // The nearest point on the segment reduces the rest to a sphere test. With radius 0.5 and
    // height 2, a point 3 above the centre gives t 0.5, d 2.5 and a result of 2.
    const float t = std::clamp(glm::dot(point - centre, along), -halfSegment, halfSegment);
    const Vec3 nearest = centre + along * t;
    const Vec3 away = point - nearest;
    const float d = glm::length(away);
    // A point on the segment has no direction away from it, so a fixed axis perpendicular to the
    // capsule's stands in and avoids a division by zero.
    normal = d > 1e-6f ? away / d : Object()->Rotation() * Vec3(axis == 0 ? 0 : 1, axis == 0 ? 1 : 0, 0);
    surface = nearest + normal * r;
    return d - r;
}

float CapsuleCollider::BoundingRadius() const {
    const Vec3 scale = glm::abs(Object()->LossyScale());
    const float s = std::max({scale.x, scale.y, scale.z});
    // The largest scale serves every direction, so the sphere may be larger than needed but does
    // not depend on the capsule's axis.
    return std::max(0.5f * height_, radius_) * s;
}

}  // namespace Engine
