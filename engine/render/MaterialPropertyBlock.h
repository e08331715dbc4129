#pragma once
// Per-renderer overrides of material values: two renderers sharing one material can each show their
// own colour without the material itself changing or being copied.
#include "engine/render/MaterialPropertyHolder.h"

namespace Engine {

class MaterialPropertyBlock : public MaterialPropertyHolder {
public:
    /// Zero / none when the block does not hold the property.
    ColorRGBA GetColor(int id) const { return ColorOf(values_.Find(id)); }
    float GetFloat(int id) const { return FloatOf(values_.Find(id)); }
    std::shared_ptr<Texture> GetTexture(int id) const { return TextureOf(values_.Find(id)); }
    bool HasProperty(int id) const { return values_.Has(id); }

    bool IsEmpty() const { return values_.Empty(); }
    void Clear() { values_.Clear(); }
};

}  // namespace Engine
