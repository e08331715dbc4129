#pragma once
// An RGBA texture: pixels on the CPU, uploaded to the GPU by the renderer on first use.
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/render/Image.h"

namespace Engine {

enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

class Texture {
public:
    Texture(std::string name, Image image, TextureFilter filter = TextureFilter::Linear,
            TextureWrap wrap = TextureWrap::Clamp);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Reads a PNG; throws std::runtime_error naming the file.
    static std::shared_ptr<Texture> FromPng(const std::filesystem::path& path);
    /// From RGBA8 pixels, row 0 at the bottom.
    static std::shared_ptr<Texture> FromPixels(std::string name, int width, int height, const uint8_t* rgba);
    /// A 1x1 texture of one colour.
    static std::shared_ptr<Texture> Solid(std::string name, ColorRGBA color);
    /// The stand-in for "no texture": white, 2x2, filtered like a picture.
    static const std::shared_ptr<Texture>& White();

    const std::string& Name() const { return name_; }
    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    const Image& GetImage() const { return image_; }
    /// Replaces the pixels (same or new size); the GPU copy follows on next use.
    void SetImage(Image image);
    TextureFilter Filter() const { return filter_; }
    TextureWrap Wrap() const { return wrap_; }
    /// Unique per texture for the life of the process; batching compares textures by it.
    uint64_t Id() const { return id_; }
    /// Bumped by SetImage so that the renderer knows to upload again.
    uint64_t Version() const { return version_; }

    std::shared_ptr<void>& GpuState() const { return gpu_; }

private:
    std::string name_;
    Image image_;
    TextureFilter filter_;
    TextureWrap wrap_;
    uint64_t id_;
    uint64_t version_ = 1;
    mutable std::shared_ptr<void> gpu_;
};

}  // namespace Engine

namespace Engine {

/// Texture fields in scene files: a resource path ("Textures/Dash" is assets/Textures/Dash.png) or null.
template <>
struct FieldCodec<std::shared_ptr<Texture>> {
    static void Read(const nlohmann::json& j, std::shared_ptr<Texture>& out, ReadContext& ctx);
    static nlohmann::json Write(const std::shared_ptr<Texture>& t, WriteContext& ctx);
};

}  // namespace Engine
