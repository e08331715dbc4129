#pragma once
// The stickman's body renderer: greys the body out on death.
#include "combat/avatars/IAvatarRenderer.h"
#include "engine/core/SceneComponent.h"

namespace Engine {
class MeshRenderer;
}

namespace Zelbo {
struct GameConfig;
}

namespace Tovik_Elimination {

class AvatarStickmanRenderer : public Engine::SceneComponent, public IAvatarRenderer {
public:
    Engine::Ref<Engine::MeshRenderer> thisRenderer;
    Engine::ColorRGBA avatarDeadColor{0.5f, 0.5f, 0.5f, 1};

    static void Describe(Engine::TypeBuilder<AvatarStickmanRenderer>& t);
    void SetDead() override;

private:
    Zelbo::GameConfig* _gameConfig = nullptr;  // injected
};

}  // namespace Tovik_Elimination
