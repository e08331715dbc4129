/*
 * Builds a rope between two anchors. CreateConnection writes a two-point path into the blueprint
 * and lets it generate over as many frames as it needs; CreateRope then assembles a scene object
 * around a copy of the result and ties both ends to their anchors. The blueprint and the two
 * anchor fields are reused by each call, so one connection has to finish before the next begins on
 * the same connector. Construct has to supply the blueprint and the solver beforehand.
 */
#include "mechanics/rope/RopeConnector.h"

#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "engine/physics/RopeSolver.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RopeExtrudedRenderer.h"
#include "engine/scene/Resources.h"
#include "mechanics/rope/AttachmentAnchor.h"
#include "mechanics/rope/NodeConnector.h"
#include "mechanics/rope/RopeLengthController.h"

namespace Tovik_Rope {

using Engine::Vec3;

void RopeConnector::Describe(Engine::TypeBuilder<RopeConnector>& t) {
    t.Construct(&RopeConnector::Construct);
}

void RopeConnector::Construct(Engine::RopeBlueprint* blueprint, Engine::RopeSolver* ropeSolver,
                              Engine::Material* ropeMaterial) {
    _blueprint = blueprint;
    _ropeSolver = ropeSolver;
    _ropeMaterial = ropeMaterial;
}

// The two object parameters are left unnamed and unused: the ends are taken from the anchors' own
// transforms.
Engine::Routine RopeConnector::CreateConnection(Engine::Ref<Engine::SceneObject>,
                                                Engine::Ref<Engine::SceneObject>,
                                                std::function<void(NodeConnector*)> onComplete,
                                                std::shared_ptr<ConnectorProperties> connectorProperties,
                                                Engine::Ref<AttachmentAnchor> startAttachment,
                                                Engine::Ref<AttachmentAnchor> endAttachment) {
    // Ends the routine with no rope and without calling onComplete, so a caller can't count on the
    // callback.
    if (!startAttachment || !endAttachment || !startAttachment->AnchorTransform() ||
        !endAttachment->AnchorTransform())
        co_return;
    const Engine::ColorRGBA white = Engine::ColorRGBA::White();
    // The points of the previous connection have to go first, or the new path would include them.
    _blueprint->ClearPath();
    // Positions are read once, here; an anchor that moves while the blueprint generates does not
    // change the path.
    _blueprint->AddControlPoint(startAttachment->AnchorTransform()->Position(), {0, 1, 0}, {0, -1, 0},
                                {0, 1, 0}, 0.1f, 0.1f, 1, 1, white, "start");
    _blueprint->AddControlPoint(endAttachment->AnchorTransform()->Position(), {0, 1, 0}, {0, 1, 0}, {0, 1, 0},
                                0.1f, 0.1f, 1, 1, white, "end");
    _blueprint->FlushEvents();
    // Kept in fields because CreateRope runs after the wait and takes its two ends from them.
    _startAttachment = startAttachment;
    _endAttachment = endAttachment;
    // Generation is spread out: each unfinished step gives up the rest of the frame, and if the
    // first step already completes, no frame is spent.
    _blueprint->BeginGeneration();
    while (!_blueprint->GenerateStep()) co_await Engine::NextFrame();
    NodeConnector* node = CreateRope(connectorProperties);
    if (onComplete && node) onComplete(node);
}

NodeConnector* RopeConnector::CreateRope(const std::shared_ptr<ConnectorProperties>& connectorProperties) {
    // The anchors were checked before generation, but frames may have passed since and either
    // could be gone by now.
    if (!_ropeSolver || !_startAttachment || !_endAttachment) return nullptr;
    Engine::SceneObject* ropeObject = _ropeSolver->Object()->GetScene()->CreateObject("Rope");
    auto* rope = ropeObject->AddComponent<Engine::Rope>();
    if (connectorProperties) rope->SetStretchingScale(connectorProperties->stretchingScale);
    auto* renderer = ropeObject->AddComponent<Engine::RopeExtrudedRenderer>();
    renderer->section = Engine::Resources::Load<Engine::RopeSection>("DefaultRopeSection");
    if (connectorProperties) renderer->thicknessScale = connectorProperties->thickness;
    // The rope gets its own copy, since the next connection clears and refills the connector's
    // blueprint.
    rope->SetBlueprint(_blueprint->Copy());
    NodeConnector* node = AddRopeComponentsAdditional(ropeObject, connectorProperties);
    // Group numbers follow the order of the control points: the start was added first and is 0,
    // the end second and is 1.
    CreateAttachment(ropeObject, 1, _endAttachment.Get());
    CreateAttachment(ropeObject, 0, _startAttachment.Get());
    ropeObject->SetParent(_ropeSolver->Object());
    return node;
}

NodeConnector* RopeConnector::AddRopeComponentsAdditional(
    Engine::SceneObject* ropeObject, const std::shared_ptr<ConnectorProperties>& connectorProperties) {
    ropeObject->SetTag("Connector");
    ropeObject->SetLayer(Engine::Layers::NameToLayer("Connector"));
    ropeObject->AddComponent<Engine::RopeCursor>();
    ropeObject->AddComponent<RopeLengthController>();
    auto* node = ropeObject->AddComponent<NodeConnector>();
    node->SetConnectorProperties(connectorProperties);
    // With gravity off and all axes frozen, this body does not make the rope object itself fall or
    // turn.
    auto* body = ropeObject->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(Engine::RigidbodyConstraints::FreezeAll);
    // The colour is applied only along with a material; properties without one leave the
    // renderer's look as it is.
    if (connectorProperties && connectorProperties->material) {
        // Relies on the renderer that CreateRope has already added, so this method can't run
        // before that step.
        auto* mesh = ropeObject->GetComponent<Engine::MeshRenderer>();
        mesh->SetSharedMaterial(0, connectorProperties->material);
        // The colour comes after the material, since setting it earlier would tint the one being
        // replaced.
        mesh->GetMaterial(0)->SetColor("_Color", connectorProperties->color);
    }
    return node;
}

Engine::ParticleAttachment* RopeConnector::CreateAttachment(Engine::SceneObject* ropeObject, int attachIndex,
                                                            AttachmentAnchor* attachmentAnchor) {
    auto* attachment = ropeObject->AddComponent<Engine::ParticleAttachment>();
    if (attachment->HasTarget()) return nullptr;
    attachment->particleGroup = attachIndex;
    // The particles are tied to the anchor's own object; its anchorTransform only sets where the
    // path begins or ends.
    attachment->target = attachmentAnchor->Object();
    attachment->attachmentType = attachmentAnchor->AttachmentType();
    return attachment;
}

}  // namespace Tovik_Rope
