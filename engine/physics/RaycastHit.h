#pragma once
// The nearest hit of a ray or sphere cast. The pointers are valid for the frame of the query.
#include "engine/math/Math.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

struct RaycastHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    /// Along the cast from its origin (for a sphere cast: how far the sphere's centre travelled).
    float distance = 0;
    Collider* collider = nullptr;
    /// The object of the collider that was hit.
    SceneObject* object = nullptr;
    Rigidbody* rigidbody = nullptr;
};

/// Whether a query sees trigger volumes.
enum class QueryTriggerInteraction { Ignore, Collide };

}  // namespace Engine
