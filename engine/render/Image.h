#pragma once
// An RGBA8 picture in memory, rows stored bottom-up so that pixel (0, 0) is the bottom-left corner
// like screen positions; read from and written to PNG files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

class Image {
public:
    Image() = default;
    Image(int width, int height, ColorRGBA fill = ColorRGBA::Clear());

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    /// Bytes r, g, b, a per pixel, row 0 at the bottom.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    std::vector<uint8_t>& Pixels() { return pixels_; }

    ColorRGBA GetPixel(int x, int y) const;
    void SetPixel(int x, int y, ColorRGBA color);
    /// Mean colour of the pixels in [x0, x1) x [y0, y1), clipped to the picture.
    ColorRGBA Average(int x0, int y0, int x1, int y1) const;
    /// True when every side halves evenly down to 1 (power-of-two sides): the box filter of HalfSize
    /// then makes every mipmap level.
    bool HalvesEvenly() const;
    /// The next mipmap level of a picture whose sides are even or 1: each side halved (1 stays 1), each
    /// pixel the mean of the 2 x 2 (or 2 x 1) pixels under it, averaged along x first, then along y,
    /// rounding halves up at each step. Throws std::logic_error for an odd side above 1.
    Image HalfSize() const;

    /// Takes rows in top-down order (as files and stb keep them).
    static Image FromTopDown(int width, int height, const uint8_t* rgba);
    /// Reads a PNG (or any format stb_image reads); throws std::runtime_error naming the file.
    static Image LoadPng(const std::filesystem::path& path);
    /// Writes a PNG; throws std::runtime_error naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace Engine
