#pragma once
// The simple runner: slides its object along its own forward axis at a constant speed while the level
// runs, a quarter faster once the finish line is crossed.
#include "engine/core/SceneComponent.h"

namespace Tovik_Runner {

class PlayerMoverRunner : public Engine::SceneComponent {
public:
    float moveSpeed = 10;

    static void Describe(Engine::TypeBuilder<PlayerMoverRunner>& t);
    void Update() override;
    void StartMove();
    void EndMove();
    void CrossedWinCallback();
    bool CanMove() const { return _canMove; }

private:
    bool _canMove = false;
};

}  // namespace Tovik_Runner
