/*
 * Turns anchor pairs into connections by running the injected connector's routine. Start launches
 * Connections, which walks the pair list and waits for each connection before it takes the next,
 * while CreateAttachment launches Connect for a single pair. Both only start a routine, so a rope
 * may not exist yet when they return.
 */
#include "mechanics/rope/ConnectorNetwork.h"

#include "mechanics/rope/ConnectorProperties.h"
#include "mechanics/rope/IConnector.h"

namespace Tovik_Rope {

void AttachmentPair::Describe(Engine::TypeBuilder<AttachmentPair>& t) {
    t.Field("p1", &AttachmentPair::p1);
    t.Field("p2", &AttachmentPair::p2);
}

void ConnectorNetwork::Describe(Engine::TypeBuilder<ConnectorNetwork>& t) {
    t.Inject("_connector", &ConnectorNetwork::_connector);
    t.Field("connectorProperties", &ConnectorNetwork::connectorProperties);
    t.Field("attachmentPairs", &ConnectorNetwork::attachmentPairs);
    t.Inject("_signalBus", &ConnectorNetwork::_signalBus);
    t.Method("CreateConnection", &ConnectorNetwork::CreateConnection);
}
ZELBO_COMPONENT(ConnectorNetwork, "ConnectorNetwork");

void ConnectorNetwork::Start() {
    CreateConnection();
}

void ConnectorNetwork::CreateConnection() {
    StartRoutine(Connections());
}

Engine::Routine ConnectorNetwork::Connections() {
    // The list is read anew each round: pairs added meanwhile are connected too.
    for (size_t i = 0; i < attachmentPairs.size(); ++i) {
        // A copy is taken because the list may grow, and move its storage, while the routine waits
        // below.
        const AttachmentPair pair = attachmentPairs[i];
        // A missing anchor becomes a null object here; the pair is still passed on and the
        // connector decides what to do with it.
        Engine::SceneObject* a = pair.p1 ? pair.p1->Object() : nullptr;
        Engine::SceneObject* b = pair.p2 ? pair.p2->Object() : nullptr;
        // The wait keeps the pairs apart: RopeConnector, for one, fills a single blueprint and
        // remembers a single pair of anchors, so starting the next pair early would overwrite data
        // still in use.
        co_await StartRoutine(
            _connector->CreateConnection(a, b, nullptr, connectorProperties, pair.p1, pair.p2));
    }
}

void ConnectorNetwork::CreateAttachment(AttachmentAnchor* attachmentAnchor1,
                                        AttachmentAnchor* attachmentAnchor2,
                                        std::function<void(NodeConnector*)> onComplete) {
    StartRoutine(Connect(attachmentAnchor1, attachmentAnchor2, std::move(onComplete)));
}

// Parameters are taken by value so that the coroutine owns its copies; a reference could dangle
// once CreateAttachment has returned.
Engine::Routine ConnectorNetwork::Connect(Engine::Ref<AttachmentAnchor> a, Engine::Ref<AttachmentAnchor> b,
                                          std::function<void(NodeConnector*)> onComplete) {
    Engine::SceneObject* from = a ? a->Object() : nullptr;
    Engine::SceneObject* to = b ? b->Object() : nullptr;
    co_await StartRoutine(
        _connector->CreateConnection(from, to, std::move(onComplete), connectorProperties, a, b));
}

}  // namespace Tovik_Rope
