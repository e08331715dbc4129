/*
 * Registers the component that ropes carry and describes its one field, the shared properties
 * record.
 */
#include "mechanics/rope/NodeConnector.h"

namespace Tovik_Rope {

void NodeConnector::Describe(Engine::TypeBuilder<NodeConnector>& t) {
    t.Field("m_connectorProperties", &NodeConnector::m_connectorProperties);
}
ZELBO_COMPONENT(NodeConnector, "NodeConnector");

}  // namespace Tovik_Rope
