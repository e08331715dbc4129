#pragma once
// Records where a tapped selectable object stands and gives a haptic tick. It takes no input before the
// level starts and keeps taking it until the scene ends. A plain service of the level's container.
#include "engine/di/ServiceRoles.h"
#include "engine/di/SignalHub.h"
#include "engine/math/Math.h"

namespace Engine {
class Camera;
}
namespace Zelbo {
class HapticsManager;
}

namespace Tovik {

class TapPosition : public Engine::IInitializable, public Engine::ITickable {
public:
    explicit TapPosition(Engine::LayerMask selectionLayer) : selectionLayer(selectionLayer) {}
    static void Describe(Engine::TypeBuilder<TapPosition>& t);
    void Initialize() override;
    void Tick() override;
    void StartTakingInput();

    bool CanTakeInput() const { return _canTakeInput; }
    /// Where the last tapped object stood (its origin).
    const Engine::Vec3& TouchPoint() const { return _touchPoint; }

private:
    Engine::LayerMask selectionLayer;
    Zelbo::HapticsManager* _hapticsManager = nullptr;
    Engine::SignalHub* _signalBus = nullptr;
    Engine::Camera* _camera = nullptr;
    bool _canTakeInput = false;
    Engine::Vec3 _touchPoint{0, 0, 0};
};

}  // namespace Tovik
