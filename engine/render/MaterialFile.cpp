/*
 * Turns a material's JSON into a Material and back. Parse resolves the shader first, because its
 * defaults tell which kind of value a property takes, then checks and stores the properties one by
 * one. A bad field ends the parse with an exception that names the source and the field. ToJson
 * writes the shader name and the material's own values in the same shape.
 */
#include "engine/render/MaterialFile.h"

#include <stdexcept>

#include "engine/render/RenderAssets.h"
#include "engine/render/ShaderPropertyId.h"

namespace Engine {

namespace {
[[noreturn]] void Fail(std::string_view source, std::string_view field, const std::string& what) {
    throw std::runtime_error(std::string(source) + ": field \"" + std::string(field) + "\": " + what);
}
}  // namespace

std::shared_ptr<Material> MaterialFile::Parse(const nlohmann::json& json, std::string_view source,
                                              const TextureLookup& textures) {
    if (!json.is_object()) Fail(source, "", "a material is a JSON object");
    const auto shaderIt = json.find("shader");
    if (shaderIt == json.end() || !shaderIt->is_string()) Fail(source, "shader", "missing or not a string");
    const Shader* shader = Shader::Find(shaderIt->get<std::string>());
    if (!shader) Fail(source, "shader", "unknown shader '" + shaderIt->get<std::string>() + "'");
    std::string name(source);
    // The name is the source's last path part without its final extension: "Materials/Body.json"
    // gives "Body".
    if (const size_t slash = name.find_last_of('/'); slash != std::string::npos)
        name = name.substr(slash + 1);
    if (const size_t dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
    auto material = std::make_shared<Material>(*shader, name);

    const auto props = json.find("properties");
    // Properties are optional; without them the getters fall back to the shader's defaults.
    if (props == json.end()) return material;
    if (!props->is_object()) Fail(source, "properties", "not an object");
    for (const auto& [key, value] : props->items()) {
        const int id = ShaderPropertyId::Of(key);
        // The JSON form alone picks the kind here; an object or a boolean fits none and fails.
        PropertyType kind = PropertyType::Float;
        if (value.is_array())
            kind = PropertyType::Color;
        else if (value.is_string() || value.is_null())
            kind = PropertyType::Texture;
        else if (!value.is_number())
            Fail(source, key, "expects a number, a colour array, a texture path or null");
        // A property the shader has no default for skips this check and is stored by its JSON
        // form.
        if (const MaterialProperty* known = shader->Defaults().Find(id)) {
            // Vectors and colours are both arrays in JSON, so a Vector default is compared as
            // Color.
            const PropertyType want = known->type == PropertyType::Vector ? PropertyType::Color : known->type;
            if (want != kind) {
                Fail(source, key,
                     want == PropertyType::Float   ? "expects a number"
                     : want == PropertyType::Color ? "expects a colour array"
                                                   : "expects a texture path or null");
            }
        }
        if (kind == PropertyType::Float) {
            material->SetFloat(id, value.get<float>());
        } else if (kind == PropertyType::Color) {
            if (value.size() < 3 || value.size() > 4) Fail(source, key, "a colour has 3 or 4 numbers");
            // Alpha starts at 1, so [1, 0, 0] becomes opaque red.
            float c[4] = {0, 0, 0, 1};
            for (size_t i = 0; i < value.size(); ++i) {
                if (!value[i].is_number()) Fail(source, key, "a colour has 3 or 4 numbers");
                c[i] = value[i].get<float>();
            }
            material->SetColor(id, {c[0], c[1], c[2], c[3]});
        } else if (value.is_null()) {
            material->SetTexture(id, nullptr);
        } else {
            std::shared_ptr<Texture> tex;
            // A lookup that throws is reported again with this source and field. One that returns
            // null, or an empty callback, ends in the "not found" error after the try block.
            try {
                tex = textures ? textures(value.get<std::string>()) : nullptr;
            } catch (const std::exception& e) {
                Fail(source, key, e.what());
            }
            if (!tex) Fail(source, key, "texture '" + value.get<std::string>() + "' not found");
            material->SetTexture(id, std::move(tex));
        }
    }
    return material;
}

nlohmann::json MaterialFile::ToJson(const Material& material) {
    nlohmann::json props = nlohmann::json::object();
    // Only the material's own values are listed, so shader defaults stay out of the JSON.
    for (const MaterialProperty& p : material.Values().Items()) {
        const std::string& key = ShaderPropertyId::NameOf(p.id);
        switch (p.type) {
            case PropertyType::Float:
                props[key] = p.value.x;
                break;
            case PropertyType::Color:
            case PropertyType::Vector:
                props[key] = {p.value.x, p.value.y, p.value.z, p.value.w};
                break;
            case PropertyType::Texture: {
                // A texture for which PathOf gives an empty path is written under its own name
                // instead.
                std::string path = p.texture ? RenderAssets::PathOf(p.texture.get()) : "";
                if (p.texture && path.empty()) path = p.texture->Name();
                // No texture becomes JSON null, which Parse reads back as a null texture.
                props[key] = p.texture ? nlohmann::json(path) : nlohmann::json();
                break;
            }
        }
    }
    return {{"shader", material.GetShader().Name()}, {"properties", props}};
}

}  // namespace Engine
