#pragma once
// Names the object of an animation component in its log lines.
#include <string>

#include "engine/core/SceneComponent.h"
#include "engine/core/SceneObject.h"

namespace Engine::detail {

inline std::string Where(const SceneComponent& c) {
    return c.Object() ? "'" + c.Object()->Path() + "'" : "(no object)";
}

}  // namespace Engine::detail
