/*
 * Keeps a collider's place in the physics world in step with its component's life. Enabling adds
 * it to the current world, disabling or destroying it takes it out, and a changed property removes
 * and adds it again. A null world_ means it is in no world; setters then only store the value,
 * which the next enabling picks up.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void Collider::Describe(TypeBuilder<Collider>& t) {
    t.Field("isTrigger", &Collider::isTrigger_);
    t.Field("center", &Collider::center_);
    t.Field("material", &Collider::material_);
}

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->RemoveCollider(this);
}

void Collider::OnEnable() {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) {
        Log::Warning(TypeName() + " on '" + Object()->Path() +
                     "': no physics world is running; the collider is ignored");
        return;
    }
    if (!world_) w->AddCollider(this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(this);
}

void Collider::Refresh() {
    if (!world_) return;
    // Held in a local so that adding again does not depend on world_ outlasting the removal.
    PhysicsWorld* w = world_;
    w->RemoveCollider(this);
    w->AddCollider(this);
}

void Collider::SetTrigger(bool trigger) {
    // An unchanged flag skips the rebuild.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    Refresh();
}

void Collider::SetCenter(const Vec3& center) {
    center_ = center;
    Refresh();
}

void Collider::SetMaterial(std::shared_ptr<PhysicsMaterial> material) {
    material_ = std::move(material);
    Refresh();
}

Vec3 Collider::WorldCenter() const {
    // Needs only the object's transform, so it also works outside a world.
    return Object()->TransformPoint(center_);
}

void Collider::WorldPose(Vec3& position, Quat& rotation) const {
    position = Object()->TransformPoint(center_);
    rotation = Object()->Rotation();
}

}  // namespace Engine
