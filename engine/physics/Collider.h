#pragma once
// Base of the box, sphere and capsule colliders: a solid or trigger volume on an object. Without a rigid
// body above it the collider is static; with one it moves with that body (solid colliders become the
// body's shapes, triggers follow it).
#include <memory>

#include "engine/core/SceneComponent.h"
#include "engine/physics/detail/PhysicsProxy.h"
#include "engine/physics/detail/ShapePool.h"

class btCollisionShape;
class btCollisionObject;

namespace Engine {

class PhysicsWorld;
class Rigidbody;
struct PhysicsMaterial;

class Collider : public SceneComponent {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    /// Centre of the volume in the object's local space.
    const Vec3& Center() const { return center_; }
    void SetCenter(const Vec3& center);
    /// Surface friction and bounciness; none: friction 0.6, bounciness 0.
    const std::shared_ptr<PhysicsMaterial>& Material() const { return material_; }
    void SetMaterial(std::shared_ptr<PhysicsMaterial> material);

    /// The rigid body this collider moves with, or nullptr when it is static.
    Rigidbody* AttachedRigidbody() const { return attached_; }
    /// True while the collider takes part in the physics world (enabled on an active object).
    bool InWorld() const { return world_ != nullptr; }
    /// A stable id for pair bookkeeping.
    uint32_t Id() const { return proxy_.id; }

    /// The Bullet shape of this volume at the given world scale, centred on its own origin.
    virtual PhysicsDetail::ShapePtr CreateShape(const Vec3& scale) const = 0;
    /// Signed distance from a world point to the volume's surface (negative inside), with the nearest
    /// surface point and the outward normal there.
    virtual float SurfaceDistance(const Vec3& point, Vec3& surface, Vec3& normal) const = 0;
    /// Radius of a world sphere around the volume's centre that holds all of it.
    virtual float BoundingRadius() const = 0;
    /// The volume's centre in the world.
    Vec3 WorldCenter() const;

    static void Describe(TypeBuilder<Collider>& t);
    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    /// Rebuilds the Bullet side after a change of shape or mode.
    void Refresh();
    /// World pose of the volume's centre (scale applied to the centre offset).
    void WorldPose(Vec3& position, Quat& rotation) const;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    bool isTrigger_ = false;
    Vec3 center_{0, 0, 0};
    std::shared_ptr<PhysicsMaterial> material_;

    // Physics world state.
    PhysicsWorld* world_ = nullptr;
    Rigidbody* attached_ = nullptr;
    PhysicsProxy proxy_;
    btCollisionObject* standalone_ = nullptr;  // static colliders and triggers: an object of their own
    PhysicsDetail::ShapePtr shape_;
    uint64_t syncedVersion_ = ~0ull;
    int childIndex_ = -1;  // index among its rigid body's shapes
};

}  // namespace Engine
