#pragma once
// Materials and textures by resource path under the assets folder, each loaded once and shared:
// "Materials/Body" is assets/Materials/Body.json (see MaterialFile), "Textures/Dash" is
// assets/Textures/Dash.png. Component fields of type std::shared_ptr<Material> or <Texture> read
// such paths (a material may also be written inline as {"shader": ..., "properties": ...}).
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"

namespace Engine {

class RenderAssets {
public:
    /// Throws LoadError naming the file and field on a missing or malformed material.
    static std::shared_ptr<Material> LoadMaterial(const std::string& path);
    /// Throws LoadError naming the file when it is missing or not an image.
    static std::shared_ptr<Texture> LoadTexture(const std::string& path);
    /// The resource path something was loaded from, or "" for materials and textures made in code.
    static std::string PathOf(const Material* material);
    static std::string PathOf(const Texture* texture);
    /// A TrueType font, "fonts/DejaVuSans-Bold" being assets/fonts/DejaVuSans-Bold.ttf; throws LoadError.
    static std::shared_ptr<Font> LoadFont(const std::string& path);
    /// The game's shipped font (fonts/DejaVuSans-Bold).
    static std::shared_ptr<Font> DefaultFont();
    static void ClearCache();
};

}  // namespace Engine
