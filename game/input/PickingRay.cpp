/*
 * Turns the pointer's current screen position into a world ray and reports the nearest masked
 * collider; with no camera the answer is simply no hit.
 */
#include "game/input/PickingRay.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Tovik {

bool CastPickingRay(const Engine::Camera* camera, Engine::LayerMask mask, Engine::RaycastHit& hit) {
    if (!camera) return false;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Input::PointerPosition());
    return Engine::Physics::Raycast(ray.origin, ray.direction, hit, kPickingDistance, mask);
}

}  // namespace Tovik
