#pragma once
// A stickman the hero can knock over. Struck with a force it dies as a ragdoll and reports a kill, or,
// for an ally, fails the level. Once the level is won or lost nothing can be killed any more, so one
// level never ends twice.
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Engine {
class Rigidbody;
class Collider;
}  // namespace Engine

namespace Tovik_Elimination {
class AvatarRagdoll;
}

namespace Zelbo {

class Killable : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::Rigidbody> rigid;
    Engine::Ref<Engine::Collider> col;

    static void Describe(Engine::TypeBuilder<Killable>& t);
    void Awake() override;

    void AddDeathForce(const Engine::Vec3& direction, float force);
    void SetWin();
    void SetFail();
    bool IsDead() const { return _isDead; }
    bool IsAlly() const { return _isAlly; }

private:
    Tovik_Elimination::AvatarRagdoll* _avatarRagdoll = nullptr;  // injected
    std::vector<Engine::Rigidbody*> _rbs;
    bool _isAlly = false;
    bool _win = false;
    bool _fail = false;
    bool _isDead = false;
    Engine::SignalHub* _signalBus = nullptr;  // injected
};

}  // namespace Zelbo
