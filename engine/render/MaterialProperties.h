#pragma once
// The named values a material or a property block holds: colours, floats, vectors and textures,
// keyed by shader property id and kept sorted by id so that two sets compare and hash cheaply.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class PropertyType { Float, Color, Vector, Texture };

struct MaterialProperty {
    int id = -1;
    PropertyType type = PropertyType::Float;
    Vec4 value{0, 0, 0, 0};            ///< Float in x; colour as r, g, b, a; vector as is.
    std::shared_ptr<Texture> texture;  ///< Texture properties only; null means "none".
    bool operator==(const MaterialProperty& o) const {
        return id == o.id && type == o.type && value == o.value && texture == o.texture;
    }
};

class MaterialProperties {
public:
    void SetFloat(int id, float v);
    void SetColor(int id, ColorRGBA c);
    void SetVector(int id, Vec4 v);
    void SetTexture(int id, std::shared_ptr<Texture> texture);

    /// Null when the id has no value here.
    const MaterialProperty* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    void Remove(int id);
    void Clear() { items_.clear(); }
    bool Empty() const { return items_.empty(); }
    const std::vector<MaterialProperty>& Items() const { return items_; }

    /// Values of `overrides` replace or join these.
    void Apply(const MaterialProperties& overrides);
    /// Hash of every value (textures by identity).
    uint64_t Hash() const;
    bool operator==(const MaterialProperties& o) const { return items_ == o.items_; }

private:
    MaterialProperty& Slot(int id, PropertyType type);
    std::vector<MaterialProperty> items_;
};

}  // namespace Engine
