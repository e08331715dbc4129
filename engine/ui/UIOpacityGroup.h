#pragma once
// Opacity and interaction of a whole subtree: alpha multiplies every graphic below, interactable
// false turns buttons below off, blocksRaycasts false lets pointer hits pass through everything
// below to what lies underneath.
#include "engine/core/SceneObject.h"

namespace Engine {

class UIOpacityGroup : public SceneComponent {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Describe(TypeBuilder<UIOpacityGroup>& t);

    /// False when this object or an ancestor has an enabled group that is not interactable.
    static bool InteractableAt(const SceneObject* object);
};

}  // namespace Engine
