#pragma once
// Counts eliminated avatars: completes the level when all are down, and can fail it after a delay.
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Zelbo {
class StorageManager;
struct GameConfig;
}  // namespace Zelbo

namespace Tovik_Elimination {

class AvatarTag;

class AvatarsController : public Engine::SceneComponent {
public:
    float failCheckDuration = 1;

    static void Describe(Engine::TypeBuilder<AvatarsController>& t);
    void Start() override;
    void AvatarDeath();
    void CheckFailInvoke();
    void CheckFail();
    void CancelCheck();
    int Total() const { return _total; }
    int Eliminated() const { return _eliminated; }

private:
    std::vector<AvatarTag*> _avatarTags;  // every avatar tag of the scene
    int _total = 0;
    int _eliminated = 0;
    Engine::SignalHub* _signalBus = nullptr;           // injected
    Zelbo::StorageManager* _storageManager = nullptr;  // injected
    Zelbo::GameConfig* _gameConfig = nullptr;          // injected
};

}  // namespace Tovik_Elimination
