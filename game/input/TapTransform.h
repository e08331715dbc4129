#pragma once
// Reports which selectable object a press landed on. A plain service of the level's container, ticked
// once per frame; it takes input until the level ends and again after a level start.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ServiceRoles.h"
#include "engine/di/SignalHub.h"

namespace Engine {
class Camera;
}
namespace Zelbo {
class HapticsManager;
}

namespace Tovik {

class TapTransform : public Engine::IInitializable, public Engine::ITickable {
public:
    static void Describe(Engine::TypeBuilder<TapTransform>& t);
    void Initialize() override;
    void Tick() override;
    void StartTakingInput();
    void StopTakingInput();
    bool CanTakeInput() const { return _canTakeInput; }

private:
    Engine::LayerMask* _selectionLayer = nullptr;  // injected
    Zelbo::HapticsManager* _hapticsManager = nullptr;
    Engine::SignalHub* _signalBus = nullptr;
    Engine::Camera* _camera = nullptr;
    bool _canTakeInput = true;
    Engine::Ref<Engine::SceneObject> _tapTransform;
};

}  // namespace Tovik
