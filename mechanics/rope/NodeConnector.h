#pragma once
// Put on every created rope: the properties it was made with.
#include <memory>

#include "engine/core/SceneComponent.h"
#include "mechanics/rope/ConnectorProperties.h"

namespace Tovik_Rope {

class NodeConnector : public Engine::SceneComponent {
public:
    static void Describe(Engine::TypeBuilder<NodeConnector>& t);
    const std::shared_ptr<ConnectorProperties>& GetConnectorProperties() const {
        return m_connectorProperties;
    }
    void SetConnectorProperties(std::shared_ptr<ConnectorProperties> p) {
        m_connectorProperties = std::move(p);
    }

private:
    std::shared_ptr<ConnectorProperties> m_connectorProperties;
};

}  // namespace Tovik_Rope
