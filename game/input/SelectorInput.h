#pragma once
// Drag and drop: a press on a selectable object grabs it, and while the finger is held the object follows
// it across the floor at its own height, the grabbed point staying under the finger; the release lets
// go. No input before the level starts; then until the scene ends. A plain service of the container.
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

class SelectorInput : public Engine::IInitializable, public Engine::ITickable {
public:
    SelectorInput(Engine::LayerMask selectionLayer, Engine::LayerMask floorLayer)
        : _selectionLayer(selectionLayer), _floorLayer(floorLayer) {}
    static void Describe(Engine::TypeBuilder<SelectorInput>& t);
    void Construct(Engine::SignalHub* signalBus, Zelbo::HapticsManager* hapticsManager);
    void Initialize() override;
    void Tick() override;
    void StartTakingInput();

    bool CanTakeInput() const { return _canTakeInput; }
    /// The dragged object, or nullptr.
    Engine::SceneObject* Selected() const { return _selectedTransform.Get(); }

private:
    void TapDown();
    /// True when nothing is selected (the frame's input ends there).
    bool Tap();
    void TapUp();

    Engine::LayerMask _selectionLayer;
    Engine::LayerMask _floorLayer;
    Zelbo::HapticsManager* _hapticsManager = nullptr;
    Engine::SignalHub* _signalBus = nullptr;
    Engine::Camera* _camera = nullptr;
    Engine::Ref<Engine::SceneObject> _selectedTransform;
    Engine::Vec3 _offset{0, 0, 0};
    bool _canTakeInput = false;
};

}  // namespace Tovik
