#pragma once
// Swipes recognised from the pointer while it is held: once the finger gets more than
// sqrt(swipeTolerance x 1000) pixels (100 by default) from its anchor, one of the four diagonal
// directions is fired, input pauses for 0.5 s, and the anchor moves to where the finger is then. Every
// press asks for a success pulse. Stops on the level's end, resumes on its start. A plain service of the
// level's container, ticked once per frame.
#include "engine/core/TypeInfo.h"
#include "engine/di/ServiceRoles.h"
#include "engine/di/SignalHub.h"
#include "engine/math/Math.h"
#include "engine/ui/SwipeKind.h"

namespace Zelbo {
class HapticsManager;
}

namespace Tovik {

class DragSwipeInput : public Engine::IInitializable, public Engine::ITickable {
public:
    float swipeTolerance = 10;

    static void Describe(Engine::TypeBuilder<DragSwipeInput>& t);
    void Construct(Engine::SignalHub* signalBus, Zelbo::HapticsManager* hapticsManager);

    void Initialize() override;
    void Tick() override;
    void StartTakingInput() { _canTakeInput = true; }
    void StopTakingInput() { _canTakeInput = false; }

    /// The diagonal of a drag: the sign of each axis, where a zero x or a zero y with x < 0 is UpRight.
    static Engine::SwipeKind Direction(Engine::Vec2 dir);
    bool CanTakeInput() const { return _canTakeInput; }
    bool InputFrozen() const { return _inputFrozen; }

private:
    Engine::SignalHub* _signalBus = nullptr;
    Zelbo::HapticsManager* _hapticsManager = nullptr;
    bool _canTakeInput = false;
    bool _inputFrozen = false;
    Engine::Vec3 _initTouchPosition{0, 0, 0};
    float _swipeFreezeTime = 0.5f;
    float _currentFreezeTime = 0;
};

}  // namespace Tovik
