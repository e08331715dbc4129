#pragma once
// The game's entry to the physics world: casts, overlaps, gravity and the layer collision matrix.
#include <limits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Nearest collider along the ray within `maxDistance` whose object's layer is in `mask`.
    static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                        LayerMask mask = LayerMask::Everything(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Sweeps a sphere of `radius` from `origin` along `direction`; the hit distance is how far the
    /// sphere's centre travelled until it touched.
    static bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Sweeps a capsule, the sphere centres of whose ends are `point1` and `point2`, along `direction`;
    /// the hit distance is how far the capsule travelled until it touched.
    static bool CapsuleCast(const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                            RaycastHit& hit, float maxDistance = kInfinity,
                            LayerMask mask = LayerMask::Everything(),
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Every collider touching the sphere, each once.
    static std::vector<Collider*> OverlapSphere(
        const Vec3& center, float radius, LayerMask mask = LayerMask::Everything(),
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    /// The layer collision matrix (all layers collide by default). Symmetric.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// The layers that `layer` collides with.
    static LayerMask GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, LayerMask mask);
    static void ResetLayerCollisions();
    static bool LayersCollide(int layerA, int layerB);

    /// Keeps two colliders (their bodies) from colliding with each other.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);

    static Vec3 Gravity();
    static void SetGravity(const Vec3& g);
    /// Moves every body and collider to its object's pose now (otherwise done before each step).
    static void SyncTransforms();
};

}  // namespace Engine
