#pragma once
// A stickman to be protected: its help sign pops up at the start; at the win the sign goes and its body
// freezes in place. Striking it fails the level (through its Killable).
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"

namespace Engine {
class Rigidbody;
}

namespace Project::Scripts::Zelbo {

class Ally : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::SceneObject> helpVisual;

    static void Describe(Engine::TypeBuilder<Ally>& t);
    void Start() override;
    void SetWin();

private:
    Engine::Rigidbody* _rb = nullptr;
    Engine::Vec3 _initScale{1, 1, 1};
};

}  // namespace Project::Scripts::Zelbo
