/*
 * Saves two material values in Awake and writes the same two back in ResetOutline, which the
 * drag-end signal calls through the listener set up in Describe. Both work on material slot 0 and
 * do nothing when the renderer or that material is missing.
 */
#include "mechanics/rope/AttachmentAnchor.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/input/TapDragInputInstaller.h"

namespace Tovik_Rope {

void AttachmentAnchor::Describe(Engine::TypeBuilder<AttachmentAnchor>& t) {
    t.Inject("_signalBus", &AttachmentAnchor::_signalBus);
    t.Listen<TapDragInputInstaller::DragEndSignal, &AttachmentAnchor::ResetOutline>();
    t.Field("thisRenderer", &AttachmentAnchor::thisRenderer);
    t.Field("attachmentType", &AttachmentAnchor::attachmentType);
    t.Field("anchorTransform", &AttachmentAnchor::anchorTransform);
    t.Method("ResetOutline", &AttachmentAnchor::ResetOutline);
}
ZELBO_COMPONENT(AttachmentAnchor, "AttachmentAnchor");

void AttachmentAnchor::Awake() {
    Engine::MeshRenderer* r = thisRenderer.Get();
    if (!r || !r->GetMaterial(0)) return;
    // This has to happen before anything highlights the anchor, or the highlight would be saved as
    // the normal look.
    _outlineColor = r->GetMaterial(0)->GetColor("_OutlineColor");
    _outlineWidth = r->GetMaterial(0)->GetFloat("_Outline");
}

void AttachmentAnchor::ResetOutline() {
    Engine::MeshRenderer* r = thisRenderer.Get();
    if (!r || !r->GetMaterial(0)) return;
    // The saved values go to whatever material is in the slot now, even if it was swapped after
    // Awake.
    r->GetMaterial(0)->SetColor("_OutlineColor", _outlineColor);
    r->GetMaterial(0)->SetFloat("_Outline", _outlineWidth);
}

}  // namespace Tovik_Rope
