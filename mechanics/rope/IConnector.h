#pragma once
// Builds one connection between two anchors, as a routine the caller starts and waits for.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace Tovik_Rope {

class AttachmentAnchor;
class ConnectorProperties;
class NodeConnector;

class IConnector {
public:
    virtual ~IConnector() = default;
    /// `onComplete` (optional) receives the new connection's NodeConnector.
    virtual Engine::Routine CreateConnection(Engine::Ref<Engine::SceneObject> startPosition,
                                             Engine::Ref<Engine::SceneObject> endPosition,
                                             std::function<void(NodeConnector*)> onComplete,
                                             std::shared_ptr<ConnectorProperties> connectorProperties,
                                             Engine::Ref<AttachmentAnchor> startAttachment,
                                             Engine::Ref<AttachmentAnchor> endAttachment) = 0;
};

}  // namespace Tovik_Rope
