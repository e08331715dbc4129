/*
 * Resolves a property in two steps: the material's own values first, then the defaults of its
 * shader. The getters all go through Lookup, and those that take a name turn it into an id first.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include "engine/render/ShaderPropertyId.h"

namespace Engine {

// Keeps only the shader's address, so the shader must outlive the material and its copies.
Material::Material(const Shader& shader, std::string name) : shader_(&shader), name_(std::move(name)) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string name) {
    const Shader* shader = Shader::Find(shaderName);
    if (!shader)
        throw std::invalid_argument("Material '" + name + "': unknown shader '" + std::string(shaderName) +
                                    "'");
    return std::make_shared<Material>(*shader, std::move(name));
}

// The copy gets its own set of values, while the shader stays shared. Copying a copy adds the
// suffix again.
std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(*shader_, name_ + " (Instance)");
    copy->values_ = values_;
    return copy;
}

// Null when neither the material nor its shader has the id, which HasProperty relies on.
const MaterialProperty* Material::Lookup(int id) const {
    if (const MaterialProperty* p = values_.Find(id)) return p;
    return shader_->Defaults().Find(id);
}

ColorRGBA Material::GetColor(int id) const {
    return ColorOf(Lookup(id));
}
float Material::GetFloat(int id) const {
    return FloatOf(Lookup(id));
}
Vec4 Material::GetVector(int id) const {
    return VectorOf(Lookup(id));
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    return TextureOf(Lookup(id));
}
ColorRGBA Material::GetColor(std::string_view name) const {
    return GetColor(ShaderPropertyId::Of(name));
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(ShaderPropertyId::Of(name));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return GetTexture(ShaderPropertyId::Of(name));
}
bool Material::HasProperty(int id) const {
    return Lookup(id) != nullptr;
}

}  // namespace Engine
