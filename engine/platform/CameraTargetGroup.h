#pragma once
// Several objects framed as one camera target: a virtual camera following the group centres the box
// around its active members and widens its lens to fit them. One member may be marked to stay in view
// whatever the lens can fit.
#include <vector>

#include "engine/core/SceneComponent.h"

namespace Engine {

class CameraTargetGroup : public SceneComponent {
public:
    std::vector<Ref<SceneObject>> members;
    /// Kept inside the view (with the camera's margin) even when the group is wider than the lens allows.
    Ref<SceneObject> keepInView;
    /// Room around the members, world units.
    float padding = 1.5f;

    static void Describe(TypeBuilder<CameraTargetGroup>& t);

    /// The box around the active members' positions; false when none is active.
    bool Bounds(Vec3& min, Vec3& max) const;
};

}  // namespace Engine
