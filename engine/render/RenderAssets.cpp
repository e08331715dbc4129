/*
 * Loads materials, textures and fonts by resource path and keeps one shared copy of each until the
 * cache is cleared or the assets root changes. The loaders share a pattern: look up, load, store
 * only on success, so a failed path is tried again next time. Loaded materials and textures also
 * get a pointer-to-path entry, which lets the field codecs below write a shared asset back as its
 * path instead of its content.
 */
#include "engine/render/RenderAssets.h"

#include <unordered_map>

#include "engine/render/MaterialFile.h"
#include "engine/scene/Resources.h"

namespace Engine {

namespace {
struct Cache {
    std::filesystem::path root;  // paths are cached per assets folder
    std::unordered_map<std::string, std::shared_ptr<Material>> materials;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
    std::unordered_map<std::string, std::shared_ptr<Font>> fonts;
    // Keys are bare addresses. They stay valid because the maps above hold the assets, so both
    // must be cleared together or a new asset could reuse an old address.
    std::unordered_map<const void*, std::string> paths;
};
Cache& C() {
    static Cache cache;
    // Each access compares the root, so after a switch of assets folder the same path loads the
    // new folder's file.
    if (cache.root != Resources::Root()) {
        cache.materials.clear();
        cache.textures.clear();
        cache.fonts.clear();
        cache.paths.clear();
        cache.root = Resources::Root();
    }
    return cache;
}

// Turns a failed texture load into null, so the error itself doesn't abort the material being
// parsed.
std::shared_ptr<Texture> TextureOrNull(const std::string& path) {
    try {
        return RenderAssets::LoadTexture(path);
    } catch (const LoadError&) {
        return nullptr;
    }
}
}  // namespace

std::shared_ptr<Material> RenderAssets::LoadMaterial(const std::string& path) {
    if (auto it = C().materials.find(path); it != C().materials.end()) return it->second;
    const std::string file = Resources::DisplayName(Resources::FileOf(path));
    std::shared_ptr<Material> material;
    try {
        material = MaterialFile::Parse(*Resources::LoadJson(path), file, TextureOrNull);
    } catch (const LoadError&) {
        throw;
    } catch (const std::exception& e) {
        // Other exceptions become LoadError, so callers have one type to catch; a LoadError passes
        // through unchanged above.
        throw LoadError(e.what());
    }
    C().materials[path] = material;
    C().paths[material.get()] = path;
    return material;
}

std::shared_ptr<Texture> RenderAssets::LoadTexture(const std::string& path) {
    if (auto it = C().textures.find(path); it != C().textures.end()) return it->second;
    const auto file = Resources::FileOf(path, ".png");
    std::shared_ptr<Texture> texture;
    try {
        texture = std::make_shared<Texture>(path, Image::LoadPng(file));
    } catch (const std::exception&) {
        throw LoadError(Resources::DisplayName(file) + ": missing or not a PNG image");
    }
    C().textures[path] = texture;
    C().paths[texture.get()] = path;
    return texture;
}

std::string RenderAssets::PathOf(const Material* material) {
    auto it = C().paths.find(material);
    return it == C().paths.end() ? std::string() : it->second;
}
std::string RenderAssets::PathOf(const Texture* texture) {
    auto it = C().paths.find(texture);
    return it == C().paths.end() ? std::string() : it->second;
}

std::shared_ptr<Font> RenderAssets::LoadFont(const std::string& path) {
    if (auto it = C().fonts.find(path); it != C().fonts.end()) return it->second;
    const auto file = Resources::FileOf(path, ".ttf");
    std::shared_ptr<Font> font;
    try {
        font = Font::Load(file);
    } catch (const std::exception&) {
        throw LoadError(Resources::DisplayName(file) + ": missing or not a TrueType font");
    }
    C().fonts[path] = font;
    return font;
}

std::shared_ptr<Font> RenderAssets::DefaultFont() {
    return LoadFont("fonts/DejaVuSans-Bold");
}

// Assets still held elsewhere live on, but their paths are forgotten: such a material is written
// inline from then on.
void RenderAssets::ClearCache() {
    C().materials.clear();
    C().textures.clear();
    C().fonts.clear();
    C().paths.clear();
}

void FieldCodec<std::shared_ptr<Material>>::Read(const nlohmann::json& j, std::shared_ptr<Material>& out,
                                                 ReadContext&) {
    out.reset();
    if (j.is_null()) return;
    try {
        // A path gives the shared cached material, so a change to it shows for its other users; an
        // inline object builds a separate one at each read.
        if (j.is_string()) {
            out = RenderAssets::LoadMaterial(j.get<std::string>());
        } else if (j.is_object()) {
            out = MaterialFile::Parse(j, "inline material",
                                      [](const std::string& p) { return TextureOrNull(p); });
        } else {
            throw FieldError("expected a material path or {\"shader\": ..., \"properties\": ...}");
        }
    } catch (const FieldError&) {
        throw;
    } catch (const std::exception& e) {
        throw FieldError(e.what());
    }
}

nlohmann::json FieldCodec<std::shared_ptr<Material>>::Write(const std::shared_ptr<Material>& m,
                                                            WriteContext&) {
    if (!m) return nullptr;
    // Only the path is written for a loaded material, so changes made to it in memory aren't
    // saved.
    if (std::string path = RenderAssets::PathOf(m.get()); !path.empty()) return path;
    return MaterialFile::ToJson(*m);
}

void FieldCodec<std::shared_ptr<Texture>>::Read(const nlohmann::json& j, std::shared_ptr<Texture>& out,
                                                ReadContext&) {
    out.reset();
    if (j.is_null()) return;
    if (!j.is_string()) throw FieldError("expected a texture path");
    try {
        out = RenderAssets::LoadTexture(j.get<std::string>());
    } catch (const std::exception& e) {
        throw FieldError(e.what());
    }
}

nlohmann::json FieldCodec<std::shared_ptr<Texture>>::Write(const std::shared_ptr<Texture>& t, WriteContext&) {
    if (!t) return nullptr;
    const std::string path = RenderAssets::PathOf(t.get());
    // Textures have no inline form, so one made in code is written by name alone.
    return path.empty() ? nlohmann::json(t->Name()) : nlohmann::json(path);
}

void FieldCodec<const Shader*>::Read(const nlohmann::json& j, const Shader*& out, ReadContext&) {
    // Set first, so null JSON and the failures below leave no stale shader behind.
    out = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) throw FieldError("expected a shader name");
    out = Shader::Find(j.get<std::string>());
    if (!out) throw FieldError("unknown shader '" + j.get<std::string>() + "'");
}

nlohmann::json FieldCodec<const Shader*>::Write(const Shader* const& s, WriteContext&) {
    return s ? nlohmann::json(s->Name()) : nlohmann::json();
}

}  // namespace Engine
