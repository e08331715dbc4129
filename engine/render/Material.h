#pragma once
// A shader with named property values. Renderers share a material, or hold their own copy
// (Copy) when one object's look must change alone.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FieldCodec.h"
#include "engine/render/MaterialPropertyHolder.h"
#include "engine/render/Shader.h"

namespace Engine {

class Material : public MaterialPropertyHolder {
public:
    explicit Material(const Shader& shader, std::string name = "Material");
    /// A material of a built-in shader by name; throws std::invalid_argument naming the shader when unknown.
    static std::shared_ptr<Material> Create(std::string_view shaderName, std::string name = "Material");

    /// A new material with the same shader and values, named "<name> (Instance)".
    std::shared_ptr<Material> Copy() const;

    const Shader& GetShader() const { return *shader_; }
    void SetShader(const Shader& shader) { shader_ = &shader; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// The material's value, else the shader's default, else zero / none.
    ColorRGBA GetColor(int id) const;
    float GetFloat(int id) const;
    Vec4 GetVector(int id) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    ColorRGBA GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    /// True when the material or its shader knows the property.
    bool HasProperty(int id) const;

private:
    const MaterialProperty* Lookup(int id) const;
    const Shader* shader_;
    std::string name_;
};

}  // namespace Engine

namespace Engine {

/// Material fields in scene files: a resource path ("Materials/Body", shared by everyone who names it)
/// or an inline {"shader": ..., "properties": ...}. Defined with RenderAssets.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<Material>& out, ReadContext& ctx);
    static nlohmann::json Write(const std::shared_ptr<Material>& m, WriteContext& ctx);
};

}  // namespace Engine
