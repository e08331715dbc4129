/*
 * Registers the group's fields and answers interaction queries by walking from an object up to its
 * root.
 */
#include "engine/ui/UIOpacityGroup.h"

namespace Engine {

void UIOpacityGroup::Describe(TypeBuilder<UIOpacityGroup>& t) {
    t.Field("alpha", &UIOpacityGroup::alpha);
    t.Field("interactable", &UIOpacityGroup::interactable);
    t.Field("blocksRaycasts", &UIOpacityGroup::blocksRaycasts);
}
ZELBO_COMPONENT(UIOpacityGroup, "UIOpacityGroup");

bool UIOpacityGroup::InteractableAt(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->Parent())
        for (auto* g : o->GetComponents<UIOpacityGroup>())
            if (g->Enabled() && !g->interactable) return false;
    // Also the answer for a null object, since the loop then never runs.
    return true;
}

}  // namespace Engine
