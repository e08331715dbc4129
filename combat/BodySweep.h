#pragma once
// Where the hero's body would first touch something if it moved along a path: its capsule swept through
// the physics world segment by segment, against what its layer collides with. The aiming previews stop
// there and mark the stickman they would strike.
#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {
class CapsuleCollider;
class Collider;
class SceneObject;
}  // namespace Engine

namespace Zelbo {

/// The first touch along a path.
struct PathHit {
    size_t segment = 0;                     // the segment from path[segment] to path[segment + 1]
    Engine::Vec3 at{0, 0, 0};               // where the path's point is when the body touches
    Engine::Vec3 point{0, 0, 0};            // where the body touches the thing, on its surface
    float distance = 0;                     // how far along the path that is
    Engine::SceneObject* object = nullptr;  // what the body touches; valid for the frame of the query
    Engine::Collider* collider = nullptr;   // its collider, likewise
};

/// `path[0]` is where the point that the path describes is now (for example the hero's centre); the
/// body keeps its offset from it. The body itself and trigger volumes are not hit.
std::optional<PathHit> SweepAlong(const Engine::CapsuleCollider& body, const std::vector<Engine::Vec3>& path);

}  // namespace Zelbo
