#pragma once
// What a material and a property block share: the values set on them, by shader property id or by name,
// and how one value reads as a colour, float, vector or texture.
#include <memory>
#include <string_view>

#include "engine/render/MaterialProperties.h"

namespace Engine {

/// Base of Material and MaterialPropertyBlock: holds the values set on it.
class MaterialPropertyHolder {
public:
    void SetColor(int id, ColorRGBA c) { values_.SetColor(id, c); }
    void SetFloat(int id, float v) { values_.SetFloat(id, v); }
    void SetVector(int id, Vec4 v) { values_.SetVector(id, v); }
    void SetTexture(int id, std::shared_ptr<Texture> texture) { values_.SetTexture(id, std::move(texture)); }
    void SetColor(std::string_view name, ColorRGBA c);
    void SetFloat(std::string_view name, float v);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    /// Only the values set here (for a material, not its shader's defaults).
    const MaterialProperties& Values() const { return values_; }

protected:
    /// A property read as each type; zero / none when there is no property.
    static ColorRGBA ColorOf(const MaterialProperty* p);
    static float FloatOf(const MaterialProperty* p) { return p ? p->value.x : 0.0f; }
    static Vec4 VectorOf(const MaterialProperty* p) { return p ? p->value : Vec4(0); }
    static std::shared_ptr<Texture> TextureOf(const MaterialProperty* p) { return p ? p->texture : nullptr; }

    MaterialProperties values_;
};

}  // namespace Engine
