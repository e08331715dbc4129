/*
 * Registers the rope record and the names under which its five fields are described. The names are
 * separate strings, so renaming a member does not rename its field in the data.
 */
#include "mechanics/rope/ConnectorProperties.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

namespace Tovik_Rope {

void ConnectorProperties::Describe(Engine::TypeBuilder<ConnectorProperties>& t) {
    t.Field("id", &ConnectorProperties::id);
    t.Field("color", &ConnectorProperties::color);
    t.Field("material", &ConnectorProperties::material);
    t.Field("stretchingScale", &ConnectorProperties::stretchingScale);
    t.Field("thickness", &ConnectorProperties::thickness);
}
ZELBO_TYPE(ConnectorProperties, "ConnectorProperties");

}  // namespace Tovik_Rope
