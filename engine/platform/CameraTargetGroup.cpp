/*
 * Computes the box around a group's active members, skipping empty references and inactive
 * objects.
 */
#include "engine/platform/CameraTargetGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Engine {

void CameraTargetGroup::Describe(TypeBuilder<CameraTargetGroup>& t) {
    t.Field("members", &CameraTargetGroup::members);
    t.Field("keepInView", &CameraTargetGroup::keepInView);
    t.Field("padding", &CameraTargetGroup::padding);
}
ZELBO_COMPONENT(CameraTargetGroup, "CameraTargetGroup");

bool CameraTargetGroup::Bounds(Vec3& min, Vec3& max) const {
    bool any = false;
    for (const auto& m : members) {
        const SceneObject* o = m.Get();
        if (!o || !o->ActiveInHierarchy()) continue;
        const Vec3 p = o->Position();
        // The first active member sets both corners, so the caller's starting values play no part;
        // with none active, min and max stay untouched.
        min = any ? glm::min(min, p) : p;
        max = any ? glm::max(max, p) : p;
        any = true;
    }
    return any;
}

}  // namespace Engine
