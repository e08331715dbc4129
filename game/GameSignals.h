#pragma once
// The gameplay signals, nested in the holder GameSignals: dash and projectile aiming and release, the
// dash hit, kills and landing. Declared by each level scene; firing one while nobody listens is silent.
#include "engine/core/TypeInfo.h"
#include "engine/math/Math.h"

namespace Zelbo {

/// Holder of the gameplay signals; no members of its own.
struct GameSignals {
    /// A pull to aim the hero's dash began at this screen position.
    struct DashAimStartSignal {
        Engine::Vec2 TouchPosition{0, 0};
        static void Describe(Engine::TypeBuilder<DashAimStartSignal>& t);
    };
    /// The pull moved: current screen position and current aim vector.
    struct DashAimingSignal {
        Engine::Vec2 TouchPosition{0, 0};
        Engine::Vec2 AimDirection{0, 0};
        static void Describe(Engine::TypeBuilder<DashAimingSignal>& t);
    };
    /// The pull was released and the dash launched.
    struct DashReleaseSignal {
        Engine::Vec2 TouchPosition{0, 0};
        static void Describe(Engine::TypeBuilder<DashReleaseSignal>& t);
    };
    /// The dashing hero struck a killable obstacle; position of the struck object.
    struct DashCollisionSignal {
        Engine::Vec3 Position{0, 0, 0};
        static void Describe(Engine::TypeBuilder<DashCollisionSignal>& t);
    };
    /// Projectile aiming began.
    struct ProjectileAimStartSignal {
        Engine::Vec2 TouchPosition{0, 0};
        static void Describe(Engine::TypeBuilder<ProjectileAimStartSignal>& t);
    };
    /// Projectile aiming moved.
    struct ProjectileAimingSignal {
        Engine::Vec2 TouchPosition{0, 0};
        Engine::Vec2 AimDirection{0, 0};
        static void Describe(Engine::TypeBuilder<ProjectileAimingSignal>& t);
    };
    /// The projectile was released.
    struct ProjectileReleaseSignal {
        Engine::Vec2 TouchPosition{0, 0};
        static void Describe(Engine::TypeBuilder<ProjectileReleaseSignal>& t);
    };
    /// An enemy was killed at this position.
    struct KillSignal {
        Engine::Vec3 Position{0, 0, 0};
        static void Describe(Engine::TypeBuilder<KillSignal>& t);
    };
    /// The hero landed; the ground point under it.
    struct PlayerLandSignal {
        Engine::Vec3 Position{0, 0, 0};
        static void Describe(Engine::TypeBuilder<PlayerLandSignal>& t);
    };
    /// The hero struck a jump pad at this position (the pad's own position).
    struct JumpPadSignal {
        Engine::Vec3 Position{0, 0, 0};
        static void Describe(Engine::TypeBuilder<JumpPadSignal>& t);
    };
};

}  // namespace Zelbo
