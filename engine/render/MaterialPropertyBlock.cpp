/*
 * Resolves names to ids for the block's setters and reads values back by id, with clear, 0 or null
 * for an absent property. The getters do not check the stored type: a float of 2 read as a colour
 * gives (2, 0, 0, 0).
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/ShaderPropertyId.h"

namespace Engine {

void MaterialPropertyBlock::SetColor(std::string_view name, ColorRGBA c) {
    SetColor(ShaderPropertyId::Of(name), c);
}
void MaterialPropertyBlock::SetFloat(std::string_view name, float v) {
    SetFloat(ShaderPropertyId::Of(name), v);
}
void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetTexture(ShaderPropertyId::Of(name), std::move(texture));
}

ColorRGBA MaterialPropertyBlock::GetColor(int id) const {
    const MaterialProperty* p = values_.Find(id);
    return p ? ColorRGBA{p->value.x, p->value.y, p->value.z, p->value.w} : ColorRGBA::Clear();
}
float MaterialPropertyBlock::GetFloat(int id) const {
    const MaterialProperty* p = values_.Find(id);
    return p ? p->value.x : 0.0f;
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(int id) const {
    const MaterialProperty* p = values_.Find(id);
    return p ? p->texture : nullptr;
}

}  // namespace Engine
