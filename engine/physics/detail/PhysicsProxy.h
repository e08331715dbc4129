#pragma once
// What the physics world knows about each Bullet collision object: the rigid body or collider it stands
// for, so that filtering, contacts and queries can find their way back to the scene.
#include <cstdint>

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

enum class MotionKind { Static, Kinematic, Dynamic };

struct PhysicsProxy {
    /// The rigid body that owns the Bullet object (its own body, or the body a trigger follows).
    Rigidbody* body = nullptr;
    /// The collider the Bullet object stands for; null for a rigid body, whose colliders are its shapes.
    Collider* collider = nullptr;
    /// A rigid body's one collider, when it has exactly one, and that collider's id (read with the rest of
    /// the proxy, for each contact of each step).
    Collider* onlyShape = nullptr;
    uint32_t onlyShapeId = 0;
    /// The object whose layer filters the Bullet object.
    SceneObject* layerObject = nullptr;
    bool trigger = false;
    /// Unique per component, for pair bookkeeping.
    uint32_t id = NextId();

    static uint32_t NextId();

    MotionKind Kind() const;
    int Layer() const;
};

}  // namespace Engine
