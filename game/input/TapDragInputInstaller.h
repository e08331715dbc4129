#pragma once
// Binds the tap-drag input with its two layer masks (what the ray sees, and which of those are objects)
// and declares its three signals.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Installer.h"
#include "game/input/TapDragInput.h"

class TapDragInputInstaller : public Engine::SceneInstaller {
public:
    /// The injection ids of the two masks.
    enum class LayerType { Selection = 0, Object = 1 };

    /// A press on a selectable object: the object and the hit point.
    struct TapTransformSignal {
        Engine::Ref<Engine::SceneObject> TapTransform;
        Engine::Vec3 TapPosition{0, 0, 0};
        static void Describe(Engine::TypeBuilder<TapTransformSignal>& t);
    };
    /// Every held frame with a hit: what is under the finger and where.
    struct DraggingTransformSignal {
        Tovik::TapDragInput::CursorOver CursorOver = Tovik::TapDragInput::CursorOver::Object;
        Engine::Ref<Engine::SceneObject> DraggingTransform;
        Engine::Vec3 DragPosition{0, 0, 0};
        static void Describe(Engine::TypeBuilder<DraggingTransformSignal>& t);
    };
    /// The finger was lifted.
    struct DragEndSignal {};

    Engine::LayerMask selectionLayer;
    Engine::LayerMask objectLayer;
    static void Describe(Engine::TypeBuilder<TapDragInputInstaller>& t);
    void InstallBindings(Engine::DependencyContainer& container) override;
};
