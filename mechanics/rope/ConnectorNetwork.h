#pragma once
// The rope network of a level: before the first frame it connects every anchor pair, one after
// another in list order, and it connects two anchors on demand.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/SceneComponent.h"
#include "engine/di/SignalHub.h"
#include "mechanics/rope/AttachmentAnchor.h"

namespace Tovik_Rope {

class ConnectorProperties;
class IConnector;
class NodeConnector;

struct AttachmentPair {
    Engine::Ref<AttachmentAnchor> p1;
    Engine::Ref<AttachmentAnchor> p2;
    static void Describe(Engine::TypeBuilder<AttachmentPair>& t);
};

class ConnectorNetwork : public Engine::SceneComponent {
public:
    std::shared_ptr<ConnectorProperties> connectorProperties;
    /// This is the starting network that will be generated after level load.
    std::vector<AttachmentPair> attachmentPairs;

    static void Describe(Engine::TypeBuilder<ConnectorNetwork>& t);
    void Start() override;
    /// Connects every pair again.
    void CreateConnection();
    /// Connects two anchors; `onComplete` (optional) gets the new rope's NodeConnector.
    void CreateAttachment(AttachmentAnchor* attachmentAnchor1, AttachmentAnchor* attachmentAnchor2,
                          std::function<void(NodeConnector*)> onComplete);

private:
    Engine::Routine Connections();
    Engine::Routine Connect(Engine::Ref<AttachmentAnchor> a, Engine::Ref<AttachmentAnchor> b,
                            std::function<void(NodeConnector*)> onComplete);

    IConnector* _connector = nullptr;
    Engine::SignalHub* _signalBus = nullptr;
};

}  // namespace Tovik_Rope
