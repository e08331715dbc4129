/*
 * Fills a level scene's container with the component lookups that gameplay objects inject and the
 * signals they exchange. The bindings differ in where they search: the whole scene hierarchy, the
 * requesting object itself, or its children.
 */
#include "game/LevelInstaller.h"

#include "engine/di/DependencyContainer.h"
#include "combat/DashTrigger.h"
#include "combat/PlayerDash.h"
#include "combat/PlayerStateController.h"
#include "combat/avatars/AvatarRagdoll.h"
#include "combat/avatars/AvatarStickmanRenderer.h"
#include "combat/projectile/Projectile.h"
#include "combat/projectile/ProjectileViewer.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "game/ConfettiTag.h"
#include "game/GameSignals.h"
#include "game/LevelManager.h"

namespace Zelbo {

void LevelInstaller::InstallBindings(Engine::DependencyContainer& c) {
    // The scene shares one level manager and one confetti tag, so these two are searched for in
    // the whole hierarchy and bound as single.
    c.Bind<LevelManager>().FromComponentInHierarchy().AsSingle();
    c.Bind<ConfettiTag>().FromComponentInHierarchy().AsSingle();
    // The result depends on which object asks, so the lookup is transient. Bound as single, the
    // first object's component would be handed to the others too.
    c.Bind<Engine::AnimationPlayer>().FromComponentSibling().AsTransient();
    c.Bind<Engine::Rigidbody>().FromComponentSibling().AsTransient();
    c.Bind<Tovik::Projectile::Projectile>().FromComponentSibling().AsTransient();
    c.BindInterfacesTo<Tovik::Projectile::ProjectileViewer, Tovik::Projectile::IProjectileViewer>().FromComponentSibling();
    c.Bind<PlayerDash>().FromComponentSibling().AsTransient();
    c.Bind<Tovik_Elimination::AvatarRagdoll>().FromComponentInChildren().AsTransient();
    // Binding through the interface lets requesters depend on IAvatarRenderer without naming the
    // stickman renderer.
    c.BindInterfacesTo<Tovik_Elimination::AvatarStickmanRenderer, Tovik_Elimination::IAvatarRenderer>()
        .FromComponentSibling()
        .AsTransient();
    c.Bind<DashTrigger>().FromComponentInChildren().AsTransient();
    c.Bind<PlayerStateController>().FromComponentSibling().AsTransient();

    // These are the gameplay signals of aiming, dashing, projectiles, kills and movement;
    // KillScore, for one, listens to KillSignal. The level flow signals that LevelManager fires
    // are not among them.
    c.DeclareSignal<GameSignals::DashAimStartSignal>(true);
    c.DeclareSignal<GameSignals::DashAimingSignal>(true);
    c.DeclareSignal<GameSignals::DashReleaseSignal>(true);
    c.DeclareSignal<GameSignals::DashCollisionSignal>(true);
    c.DeclareSignal<GameSignals::ProjectileAimStartSignal>(true);
    c.DeclareSignal<GameSignals::ProjectileAimingSignal>(true);
    c.DeclareSignal<GameSignals::ProjectileReleaseSignal>(true);
    c.DeclareSignal<GameSignals::KillSignal>(true);
    c.DeclareSignal<GameSignals::PlayerLandSignal>(true);
    c.DeclareSignal<GameSignals::JumpPadSignal>(true);
}

ZELBO_COMPONENT(LevelInstaller, "LevelInstaller");

}  // namespace Zelbo
