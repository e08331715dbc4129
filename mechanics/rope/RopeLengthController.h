#pragma once
// A developer hook on every created rope: TakeInputToChange shortens the rope while W is held and
// lengthens it while S is held, at `speed` units per second.
#include "engine/core/SceneComponent.h"

namespace Engine {
class Rope;
class RopeCursor;
}  // namespace Engine

namespace Tovik_Rope {

class RopeLengthController : public Engine::SceneComponent {
public:
    float ropeLengthRead = 0;
    float speed = 1;

    static void Describe(Engine::TypeBuilder<RopeLengthController>& t);
    void Start() override;
    void TakeInputToChange();

private:
    Engine::Ref<Engine::RopeCursor> cursor;
    Engine::Ref<Engine::Rope> rope;
};

}  // namespace Tovik_Rope
