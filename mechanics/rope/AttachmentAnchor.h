#pragma once
// A point a rope end can be attached to. Its outline (colour and width of the renderer's first
// material) is read when it is created and restored whenever a drag ends, undoing any highlight.
#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "engine/physics/ParticleAttachment.h"

namespace Engine {
class MeshRenderer;
}

namespace Tovik_Rope {

class AttachmentAnchor : public Engine::SceneComponent {
public:
    Engine::Ref<Engine::MeshRenderer> thisRenderer;
    Engine::AttachmentType attachmentType = Engine::AttachmentType::Static;
    /// The exact point where a rope end is placed.
    Engine::Ref<Engine::SceneObject> anchorTransform;

    static void Describe(Engine::TypeBuilder<AttachmentAnchor>& t);
    void Awake() override;
    void ResetOutline();

    Engine::MeshRenderer* ThisRenderer() const { return thisRenderer.Get(); }
    Engine::AttachmentType AttachmentType() const { return attachmentType; }
    Engine::SceneObject* AnchorTransform() const { return anchorTransform.Get(); }
    bool CanAttach() const { return _canAttach; }
    void SetCanAttach(bool canAttach) { _canAttach = canAttach; }

private:
    Engine::SignalHub* _signalBus = nullptr;
    bool _canAttach = true;
    float _outlineWidth = 0;
    Engine::ColorRGBA _outlineColor;
};

}  // namespace Tovik_Rope
