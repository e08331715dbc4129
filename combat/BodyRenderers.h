#pragma once
// A stickman's body is drawn by one renderer per limb. The body renderer named in the scene carries the
// look (two materials); the limbs below the stickman that share its body material follow its colour.
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace Zelbo {

/// `main` first, then every other renderer below `root` whose first material is main's first one.
inline std::vector<Engine::MeshRenderer*> BodyRenderers(Engine::MeshRenderer* main,
                                                        const Engine::SceneObject& root) {
    std::vector<Engine::MeshRenderer*> out;
    if (!main) return out;
    out.push_back(main);
    const auto body = main->GetSharedMaterial(0);
    if (!body) return out;
    for (Engine::MeshRenderer* r : root.GetComponentsInChildren<Engine::MeshRenderer>(true))
        if (r != main && r->GetSharedMaterial(0) == body) out.push_back(r);
    return out;
}

}  // namespace Zelbo
