#pragma once
// Per-renderer overrides of material values: two renderers sharing one material can each show their
// own colour without the material itself changing or being copied.
#include <string_view>

#include "engine/render/MaterialProperties.h"

namespace Engine {

class MaterialPropertyBlock {
public:
    void SetColor(int id, ColorRGBA c) { values_.SetColor(id, c); }
    void SetFloat(int id, float v) { values_.SetFloat(id, v); }
    void SetVector(int id, Vec4 v) { values_.SetVector(id, v); }
    void SetTexture(int id, std::shared_ptr<Texture> texture) { values_.SetTexture(id, std::move(texture)); }
    void SetColor(std::string_view name, ColorRGBA c);
    void SetFloat(std::string_view name, float v);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    /// Zero / none when the block does not hold the property.
    ColorRGBA GetColor(int id) const;
    float GetFloat(int id) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    bool HasProperty(int id) const { return values_.Has(id); }

    bool IsEmpty() const { return values_.Empty(); }
    void Clear() { values_.Clear(); }
    const MaterialProperties& Values() const { return values_; }

private:
    MaterialProperties values_;
};

}  // namespace Engine
