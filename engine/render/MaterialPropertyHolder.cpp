/*
 * Turns property names into ids and forwards to the id setters, so both routes write the same
 * entry in values_. Reading a colour unpacks the stored vector, or gives clear without a property.
 */
#include "engine/render/MaterialPropertyHolder.h"

#include "engine/render/ShaderPropertyId.h"

namespace Engine {

void MaterialPropertyHolder::SetColor(std::string_view name, ColorRGBA c) {
    SetColor(ShaderPropertyId::Of(name), c);
}
void MaterialPropertyHolder::SetFloat(std::string_view name, float v) {
    SetFloat(ShaderPropertyId::Of(name), v);
}
void MaterialPropertyHolder::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(ShaderPropertyId::Of(name), std::move(texture));
}

ColorRGBA MaterialPropertyHolder::ColorOf(const MaterialProperty* p) {
    if (!p) return ColorRGBA::Clear();
    return {p->value.x, p->value.y, p->value.z, p->value.w};
}

}  // namespace Engine
