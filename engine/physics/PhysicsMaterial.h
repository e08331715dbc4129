#pragma once
// A physics surface material: friction and bounciness of a collider, stored as a record
// (`{"type": "PhysicsMaterial", "friction": 0.6, "bounciness": 0}`).
#include "engine/core/TypeInfo.h"

namespace Engine {

struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
    static void Describe(TypeBuilder<PhysicsMaterial>& t);
};

}  // namespace Engine
