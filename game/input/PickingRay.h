#pragma once
// The ray the tap inputs pick with: from the main camera through the primary pointer, at most 100 units
// long, seeing only colliders on the layers of a mask; the nearest hit counts.
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {
class Camera;
}

namespace Tovik {

constexpr float kPickingDistance = 100;

/// True with the nearest hit when the ray from `camera` through the pointer meets a collider on `mask`.
bool CastPickingRay(const Engine::Camera* camera, Engine::LayerMask mask, Engine::RaycastHit& hit);

}  // namespace Tovik
