/*
 * Gives a box its Bullet shape and answers distance queries about it. A size change is stored and
 * then passed to Refresh, which rebuilds the shape if the collider is in a world. The queries read
 * the object's transform at call time and never touch Bullet.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/detail/BulletConvert.h"

namespace Engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Base<Collider>();
    t.Field("size", &BoxCollider::size_);
}
ZELBO_COMPONENT(BoxCollider, "BoxCollider");

void BoxCollider::SetSize(const Vec3& size) {
    size_ = size;
    Refresh();
}

PhysicsDetail::ShapePtr BoxCollider::CreateShape(const Vec3& scale) const {
    // Bullet takes half extents: size 2 at scale -3 gives 3. The floor keeps a flat box from
    // having zero thickness.
    const Vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vec3(1e-3f));
    return PhysicsDetail::MakePooledShape<btBoxShape>(PhysicsDetail::ToBt(half));
}

}  // namespace Engine

namespace Engine {

float BoxCollider::SurfaceDistance(const Vec3& point, Vec3& surface, Vec3& normal) const {
    const SceneObject& o = *Object();
    const Vec3 scale = glm::abs(o.LossyScale());
    const Quat rotation = o.Rotation();
    // In the box's own axes, measured in world units.
    const Vec3 local = glm::inverse(rotation) * (point - o.TransformPoint(Center()));
    const Vec3 half = 0.5f * size_ * scale;
    const Vec3 clamped = glm::clamp(local, -half, half);
    // Clamping moves only points outside the box, so equality means inside or on the surface.
    if (clamped != local) {
        surface = o.TransformPoint(Center()) + rotation * clamped;
        const Vec3 away = point - surface;
        const float d = glm::length(away);
        normal = away / d;
        return d;
    }
    // Inside: out through the nearest face.
    int axis = 0;
    // With half (1, 2, 3) and local (0.5, 1.8, 0) the depths are 0.5, 0.2 and 3, so y wins and the
    // result is -0.2. A tie keeps the earlier axis.
    float depth = half.x - std::abs(local.x);
    for (int i = 1; i < 3; ++i)
        if (half[i] - std::abs(local[i]) < depth) {
            depth = half[i] - std::abs(local[i]);
            axis = i;
        }
    Vec3 face(0);
    face[axis] = local[axis] < 0 ? -1.0f : 1.0f;
    Vec3 onFace = local;
    onFace[axis] = face[axis] * half[axis];
    surface = o.TransformPoint(Center()) + rotation * onFace;
    normal = rotation * face;
    return -depth;
}

float BoxCollider::BoundingRadius() const {
    return 0.5f * glm::length(size_ * glm::abs(Object()->LossyScale()));
}

}  // namespace Engine
