#pragma once
// Makes a rope between two anchors: regenerates the shared blueprint along the anchors' points, then
// builds a "Rope" object (tag and layer "Connector") with a copy of it, its renderer, length cursor,
// length controller, NodeConnector and a frozen rigid body, attaches its ends to the two anchors and
// puts it under the solver. One connection at a time.
#include "engine/physics/ParticleAttachment.h"
#include "mechanics/rope/IConnector.h"

namespace Engine {
class Material;
class RopeBlueprint;
class RopeSolver;
}  // namespace Engine

namespace Tovik_Rope {

class RopeConnector : public IConnector {
public:
    static void Describe(Engine::TypeBuilder<RopeConnector>& t);
    void Construct(Engine::RopeBlueprint* blueprint, Engine::RopeSolver* ropeSolver,
                   Engine::Material* ropeMaterial);

    Engine::Routine CreateConnection(Engine::Ref<Engine::SceneObject> startPosition,
                                     Engine::Ref<Engine::SceneObject> endPosition,
                                     std::function<void(NodeConnector*)> onComplete,
                                     std::shared_ptr<ConnectorProperties> connectorProperties,
                                     Engine::Ref<AttachmentAnchor> startAttachment,
                                     Engine::Ref<AttachmentAnchor> endAttachment) override;

private:
    NodeConnector* CreateRope(const std::shared_ptr<ConnectorProperties>& connectorProperties);
    NodeConnector* AddRopeComponentsAdditional(
        Engine::SceneObject* ropeObject, const std::shared_ptr<ConnectorProperties>& connectorProperties);
    Engine::ParticleAttachment* CreateAttachment(Engine::SceneObject* ropeObject, int attachIndex,
                                                 AttachmentAnchor* attachmentAnchor);

    Engine::RopeBlueprint* _blueprint = nullptr;
    Engine::RopeSolver* _ropeSolver = nullptr;
    Engine::Material* _ropeMaterial = nullptr;
    Engine::Ref<AttachmentAnchor> _startAttachment;
    Engine::Ref<AttachmentAnchor> _endAttachment;
};

}  // namespace Tovik_Rope
