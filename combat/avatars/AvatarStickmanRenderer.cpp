/*
 * Greys a dead stickman: Start gathers the limb renderers that go with the body renderer, and
 * SetDead fades the materials of both to avatarDeadColor over 0.3 s and drops their main textures.
 * Start has to run first, or the limb list is empty and only the body changes. Without a body
 * renderer SetDead does nothing.
 */
#include "combat/BodyRenderers.h"
#include "combat/avatars/AvatarStickmanRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/GameConfig.h"

namespace Tovik_Elimination {

void AvatarStickmanRenderer::Describe(Engine::TypeBuilder<AvatarStickmanRenderer>& t) {
    t.Inject("_gameConfig", &AvatarStickmanRenderer::_gameConfig, "", true);
    t.Field("thisRenderer", &AvatarStickmanRenderer::thisRenderer);
    t.Field("avatarDeadColor", &AvatarStickmanRenderer::avatarDeadColor);
}

void AvatarStickmanRenderer::Start() {
    for (Engine::MeshRenderer* r : Zelbo::BodyRenderers(thisRenderer.Get(), *Object()))
        if (r != thisRenderer.Get()) _limbs.emplace_back(r);
}

void AvatarStickmanRenderer::SetDead() {
    Engine::MeshRenderer* r = thisRenderer.Get();
    if (!r) return;
    for (const auto& limb : _limbs) {
        Engine::MeshRenderer* l = limb.Get();
        std::shared_ptr<Engine::Material> m = l ? l->GetMaterial(0) : nullptr;
        if (!m) continue;
        // The lambdas own a share of the material, so it cannot vanish while the fade still uses
        // it.
        Engine::Tweens::ColorTo([m] { return m->GetColor("_Color"); },
                                [m](const Engine::ColorRGBA& c) { m->SetColor("_Color", c); },
                                avatarDeadColor, 0.3f, l);
        m->SetTexture("_MainTex", nullptr);
    }
    // Only slots 0 and 1 of the body are recoloured; the count check covers a body with a single
    // material.
    for (size_t slot = 0; slot < 2 && slot < r->MaterialCount(); ++slot) {
        std::shared_ptr<Engine::Material> m = r->GetMaterial(slot);
        if (!m) continue;
        Engine::Tweens::ColorTo([m] { return m->GetColor("_Color"); },
                                [m](const Engine::ColorRGBA& c) { m->SetColor("_Color", c); },
                                avatarDeadColor, 0.3f, r);
        m->SetTexture("_MainTex", nullptr);
    }
}

ZELBO_COMPONENT(AvatarStickmanRenderer, "Tovik_Elimination.AvatarStickmanRenderer");

}  // namespace Tovik_Elimination
