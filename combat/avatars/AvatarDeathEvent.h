#pragma once
// The scene event of an elimination level's stickman: the first time its state controller reads Death
// (a long fall or a lethal object), the avatars controller above it counts the elimination. A death
// after the level was lost is not counted, so a lost level is never won afterwards.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Tovik_Elimination {

class AvatarStateController;

class AvatarDeathEvent : public Engine::SceneComponent {
public:
    static void Describe(Engine::TypeBuilder<AvatarDeathEvent>& t);
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    bool Reported() const { return _reported; }

private:
    void LevelFail() { _levelLost = true; }

    AvatarStateController* _avatarStateController = nullptr;  // injected
    Engine::SignalHub* _signalBus = nullptr;                  // injected
    bool _reported = false;
    bool _levelLost = false;
};

}  // namespace Tovik_Elimination
