#pragma once
// The stickman's body renderer: greys the body out on death.
#include <vector>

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
    void Start() override;
    void SetDead() override;

private:
    std::vector<Engine::Ref<Engine::MeshRenderer>> _limbs;  // limbs that share the body's colour
    Zelbo::GameConfig* _gameConfig = nullptr;               // injected
};

}  // namespace Tovik_Elimination
