#include "engine/render/Texture.h"

#include <cstring>
#include <stdexcept>

namespace Engine {

namespace {
std::atomic<uint64_t> g_nextTextureId{1};
}

Texture::Texture(std::string name, Image image, TextureFilter filter, TextureWrap wrap)
    : name_(std::move(name)), image_(std::move(image)), filter_(filter), wrap_(wrap), id_(g_nextTextureId++) {
    if (image_.Empty()) throw std::invalid_argument("Texture '" + name_ + "': empty image");
}

std::shared_ptr<Texture> Texture::FromPng(const std::filesystem::path& path) {
    return std::make_shared<Texture>(path.stem().string(), Image::LoadPng(path));
}

std::shared_ptr<Texture> Texture::FromPixels(std::string name, int width, int height, const uint8_t* rgba) {
    Image img(width, height);
    std::memcpy(img.Pixels().data(), rgba, img.Pixels().size());
    return std::make_shared<Texture>(std::move(name), std::move(img));
}

std::shared_ptr<Texture> Texture::Solid(std::string name, ColorRGBA color) {
    return std::make_shared<Texture>(std::move(name), Image(1, 1, color), TextureFilter::Nearest);
}

const std::shared_ptr<Texture>& Texture::White() {
    // Sampled like a picture (linear, mipmapped, more than one level): a driver that compiles a shader
    // variant per sampler state then draws textured and untextured materials with one. One colour reads
    // the same under every filter.
    static const std::shared_ptr<Texture> white =
        std::make_shared<Texture>("White", Image(2, 2, ColorRGBA::White()), TextureFilter::Linear);
    return white;
}

void Texture::SetImage(Image image) {
    if (image.Empty()) throw std::invalid_argument("Texture '" + name_ + "': empty image");
    image_ = std::move(image);
    ++version_;
}

}  // namespace Engine
