#pragma once
// The look and stretch of a rope connection (a record: assets/Config/*.json of type "ConnectorProperties").
#include <memory>

#include "engine/core/TypeInfo.h"
#include "engine/math/Math.h"

namespace Engine {
class Material;
}

namespace Tovik_Rope {

class ConnectorProperties {
public:
    int id = 0;
    Engine::ColorRGBA color = Engine::ColorRGBA::White();
    std::shared_ptr<Engine::Material> material;
    /// 0 to 1: the rope's links at rest, as a share of the blueprint's.
    float stretchingScale = 0.5f;
    /// 0.1 to 3: scale of the rope's drawn thickness.
    float thickness = 1.5f;
    static void Describe(Engine::TypeBuilder<ConnectorProperties>& t);
};

}  // namespace Tovik_Rope
