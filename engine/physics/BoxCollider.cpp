#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletConvert.h"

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

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vec3& scale) const {
    const Vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vec3(1e-3f));
    return std::make_unique<btBoxShape>(PhysicsDetail::ToBt(half));
}

}  // namespace Engine
