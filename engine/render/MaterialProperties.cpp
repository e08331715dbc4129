/*
 * Keeps property values in one vector sorted by id, with at most one entry per id. The setters and
 * Apply go through Slot, which finds or inserts an entry by binary search, and Find searches the
 * same order. Two sets with equal contents therefore hold them in the same sequence, whatever
 * order they were set in, which the element-wise comparison and Hash depend on.
 */
#include "engine/render/MaterialProperties.h"

#include <algorithm>
#include <cstring>

namespace Engine {

MaterialProperty& MaterialProperties::Slot(int id, PropertyType type) {
    auto it = std::lower_bound(items_.begin(), items_.end(), id,
                               [](const MaterialProperty& p, int key) { return p.id < key; });
    // Inserting at the lower bound keeps the order: with ids 2 and 7 present, id 5 goes in before
    // 7. The insertion may move other entries, so references and pointers obtained earlier become
    // invalid.
    if (it == items_.end() || it->id != id) it = items_.insert(it, MaterialProperty{id, type, {}, nullptr});
    it->type = type;
    return *it;
}

void MaterialProperties::SetFloat(int id, float v) {
    MaterialProperty& p = Slot(id, PropertyType::Float);
    p.value = {v, 0, 0, 0};
    // The id may have held a texture before; a leftover pointer would keep it alive and make equal
    // floats compare unequal.
    p.texture.reset();
}

void MaterialProperties::SetColor(int id, ColorRGBA c) {
    MaterialProperty& p = Slot(id, PropertyType::Color);
    p.value = c.ToVec4();
    p.texture.reset();
}

void MaterialProperties::SetVector(int id, Vec4 v) {
    MaterialProperty& p = Slot(id, PropertyType::Vector);
    p.value = v;
    p.texture.reset();
}

void MaterialProperties::SetTexture(int id, std::shared_ptr<Texture> texture) {
    MaterialProperty& p = Slot(id, PropertyType::Texture);
    p.value = {};
    p.texture = std::move(texture);
}

const MaterialProperty* MaterialProperties::Find(int id) const {
    auto it = std::lower_bound(items_.begin(), items_.end(), id,
                               [](const MaterialProperty& p, int key) { return p.id < key; });
    return it != items_.end() && it->id == id ? &*it : nullptr;
}

void MaterialProperties::Remove(int id) {
    std::erase_if(items_, [id](const MaterialProperty& p) { return p.id == id; });
}

void MaterialProperties::Apply(const MaterialProperties& overrides) {
    for (const MaterialProperty& o : overrides.items_) {
        MaterialProperty& p = Slot(o.id, o.type);
        p = o;
    }
}

uint64_t MaterialProperties::Hash() const {
    // FNV-1a over ids, types, values and texture identities.
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    };
    for (const MaterialProperty& p : items_) {
        mix(&p.id, sizeof p.id);
        const int t = static_cast<int>(p.type);
        mix(&t, sizeof t);
        mix(&p.value, sizeof p.value);
        // No texture mixes in as 0.
        const uint64_t tex = p.texture ? p.texture->Id() : 0;
        mix(&tex, sizeof tex);
    }
    return h;
}

}  // namespace Engine
