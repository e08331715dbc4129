#pragma once
// Materials authored as JSON:
//   {"shader": "Zelbo/Toon", "properties": {"_Color": [1, 0.3, 0.3, 1], "_Outline": 0.04,
//                                           "_MainTex": "Textures/Dash.png"}}
// A colour is an array of 3 or 4 numbers, a float a number, a texture a resource path or null.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace Engine {

class MaterialFile {
public:
    /// Finds a texture by resource path; returns null (or throws) when it does not exist.
    using TextureLookup = std::function<std::shared_ptr<Texture>(const std::string& path)>;

    /// Builds the material; `source` names the file in errors. Throws std::runtime_error naming the
    /// file and the field on bad data (unknown shader, wrong value type, missing texture).
    static std::shared_ptr<Material> Parse(const nlohmann::json& json, std::string_view source,
                                           const TextureLookup& textures);
    /// The JSON form of a material (textures by resource path, else by name).
    static nlohmann::json ToJson(const Material& material);
};

}  // namespace Engine
