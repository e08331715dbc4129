#pragma once
// Tap and drag over 3D objects: a press on a selectable object (one on an object layer) reports it and
// where it was hit; while the finger is held, what lies under it (an object, or anything else seen: the
// floor) and where is reported every frame; the release reports the end of the drag. A plain service of
// the level's container, ticked once per frame.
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

class TapDragInput : public Engine::IInitializable, public Engine::ITickable {
public:
    enum class CursorOver { Object = 0, Floor = 1 };

    static void Describe(Engine::TypeBuilder<TapDragInput>& t);
    void Initialize() override;
    void Tick() override;
    void StartTakingInput();
    void StopTakingInput();

    bool CanTakeInput() const { return _canTakeInput; }
    /// The last tapped or hovered object.
    Engine::SceneObject* LastTransform() const { return _tapTransform.Get(); }

private:
    void TapDown();
    void Tap();

    Engine::LayerMask* _selectionLayer = nullptr;  // injected, id "Selection"
    Engine::LayerMask* _objectLayer = nullptr;     // injected, id "Object"
    Zelbo::HapticsManager* _hapticsManager = nullptr;
    Engine::SignalHub* _signalBus = nullptr;
    Engine::Camera* _camera = nullptr;
    bool _canTakeInput = true;
    Engine::Ref<Engine::SceneObject> _tapTransform;
};

}  // namespace Tovik

namespace Engine {
ZELBO_ENUM_NAMES(Tovik::TapDragInput::CursorOver, {Tovik::TapDragInput::CursorOver::Object, "Object"},
                 {Tovik::TapDragInput::CursorOver::Floor, "Floor"})
}
