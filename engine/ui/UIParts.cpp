/*
 * Sorts one object's live components into its view, opacity groups and graphics.
 */
#include "engine/ui/UIParts.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIGraphic.h"
#include "engine/ui/UIOpacityGroup.h"
#include "engine/ui/UIView.h"

namespace Engine {

void UIParts::Find(const SceneObject& o) {
    // Clears earlier results first, so the same instance can be reused for another object.
    view = nullptr;
    groups.clear();
    graphics.clear();
    for (const auto& c : o.Components()) {
        if (c->IsDestroyed()) continue;
        // The first view wins; later ones are ignored.
        if (auto* v = ComponentCast<UIView>(c.get()); v && !view) view = v;
        if (auto* g = ComponentCast<UIOpacityGroup>(c.get())) groups.push_back(g);
        if (auto* g = ComponentCast<UIGraphic>(c.get())) graphics.push_back(g);
    }
}

}  // namespace Engine
