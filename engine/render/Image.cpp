/*
 * Keeps four bytes per pixel in one bottom-up array and converts between those bytes and float
 * colours at the pixel accessors. Image files run top-down, so loading and saving each flip the
 * row order, through FromTopDown on the way in and a temporary buffer on the way out. HalfSize
 * works on the bytes directly, with integer rounding, to build the next smaller picture.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/platform/FileIO.h"

namespace Engine {

namespace {
// Clamps first, so an out-of-range channel saturates instead of wrapping in the byte; 0.5 gives
// 127.5, which rounds to 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}
}  // namespace

Image::Image(int width, int height, ColorRGBA fill) : width_(width), height_(height) {
    // Checked before the casts below, where a negative side would turn into a huge size_t.
    if (width < 0 || height < 0) throw std::invalid_argument("Image: negative size");
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], px, 4);
}

ColorRGBA Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return ColorRGBA::Clear();
    // Widening y first keeps the index arithmetic in size_t, so a large picture doesn't overflow
    // int.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::SetPixel(int x, int y, ColorRGBA c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

ColorRGBA Image::Average(int x0, int y0, int x1, int y1) const {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, width_);
    y1 = std::min(y1, height_);
    double sum[4] = {0, 0, 0, 0};
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
            for (int k = 0; k < 4; ++k) sum[k] += p[k];
            ++n;
        }
    }
    // A range that is empty or wholly outside the picture has no pixels to divide by.
    if (n == 0) return ColorRGBA::Clear();
    const auto c = [&](int k) { return static_cast<float>(sum[k] / n / 255.0); };
    return {c(0), c(1), c(2), c(3)};
}

bool Image::HalvesEvenly() const {
    // A power of two has one bit set: 8 & 7 is 0, while 6 & 5 is 4. Zero is excluded, so an empty
    // picture returns false.
    const auto powerOfTwo = [](int n) { return n > 0 && (n & (n - 1)) == 0; };
    return powerOfTwo(width_) && powerOfTwo(height_);
}

Image Image::HalfSize() const {
    const bool alongX = width_ > 1, alongY = height_ > 1;
    if ((alongX && width_ % 2 != 0) || (alongY && height_ % 2 != 0))
        throw std::logic_error("Image: " + std::to_string(width_) + "x" + std::to_string(height_) +
                               " does not halve evenly");
    Image half(alongX ? width_ / 2 : 1, alongY ? height_ / 2 : 1);
    // With a width of 1 the step is 0, so a pixel is averaged with itself and (2p + 1) >> 1 gives
    // p back. A dy of 0 keeps the reads for high inside a single-row picture.
    const int dx = alongX ? 1 : 0;
    const size_t row = static_cast<size_t>(width_) * 4, dy = alongY ? row : 0;
    uint8_t* out = half.pixels_.data();
    for (int y = 0; y < half.height_; ++y) {
        const uint8_t* bottom = &pixels_[static_cast<size_t>(y) * (alongY ? 2 : 1) * row];
        for (int x = 0; x < half.width_; ++x) {
            const uint8_t* p = bottom + static_cast<size_t>(x) * (alongX ? 8 : 4);
            for (int k = 0; k < 4; ++k, ++out) {
                // Rounding twice can differ from rounding one mean: for 0 and 1 below, 0 and 0
                // above, low is 1, high is 0 and the result is 1, though the mean is 0.25.
                const int low = (p[k] + p[k + 4 * dx] + 1) >> 1;
                const int high = (p[dy + k] + p[dy + k + 4 * dx] + 1) >> 1;
                *out = static_cast<uint8_t>(alongY ? (low + high + 1) >> 1 : low);
            }
        }
    }
    return half;
}

// Source row 0 lands in row height - 1. The rgba buffer must hold width * height * 4 bytes; they
// are copied, so the caller keeps ownership.
Image Image::FromTopDown(int width, int height, const uint8_t* rgba) {
    Image img(width, height);
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&img.pixels_[static_cast<size_t>(height - 1 - y) * row],
                    rgba + static_cast<size_t>(y) * row, row);
    return img;
}

Image Image::LoadPng(const std::filesystem::path& path) {
    const std::optional<std::string> read = ReadWholeFile(path);
    if (!read) throw std::runtime_error("Image: cannot read '" + path.string() + "'");
    const std::string& bytes = *read;
    int w = 0, h = 0, n = 0;
    // The final 4 asks stb for RGBA whatever the file holds; n receives the file's own channel
    // count and isn't used.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) {
        throw std::runtime_error("Image: '" + path.string() + "' is not a readable image (" +
                                 stbi_failure_reason() + ")");
    }
    Image img = FromTopDown(w, h, data);
    stbi_image_free(data);
    return img;
}

void Image::SavePng(const std::filesystem::path& path) const {
    if (Empty()) throw std::runtime_error("Image: nothing to write to '" + path.string() + "'");
    const size_t row = static_cast<size_t>(width_) * 4;
    std::vector<uint8_t> topDown(pixels_.size());
    for (int y = 0; y < height_; ++y)
        std::memcpy(&topDown[static_cast<size_t>(height_ - 1 - y) * row],
                    &pixels_[static_cast<size_t>(y) * row], row);
    // Encoding into memory first means a failed encode throws before the target file is touched.
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &bytes, width_, height_, 4, topDown.data(), static_cast<int>(row)))
        throw std::runtime_error("Image: cannot encode '" + path.string() + "'");
    if (!WriteFileAtomically(path, bytes))
        throw std::runtime_error("Image: cannot write '" + path.string() + "'");
}

}  // namespace Engine
