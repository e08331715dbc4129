// The box filter that makes the mipmap levels of power-of-two textures.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/Image.h"

using namespace Engine;

namespace {

// A picture given by one value per pixel, rows bottom-up: red and alpha hold it, green 255 minus it.
Image Values(int w, int h, std::initializer_list<int> values) {
    Image img(w, h);
    size_t i = 0;
    for (int v : values) {
        img.Pixels()[i * 4] = static_cast<uint8_t>(v);
        img.Pixels()[i * 4 + 1] = static_cast<uint8_t>(255 - v);
        img.Pixels()[i * 4 + 3] = static_cast<uint8_t>(v);
        ++i;
    }
    return img;
}

}  // namespace

TEST(Image, HalfSizeAveragesAlongXThenYRoundingHalvesUp) {
    struct Case {
        const char* what;
        Image in;
        int w, h;
        std::vector<int> red;
    };
    const Case cases[] = {
        // Rows bottom-up: (0,0) (1,0) / (0,1) (1,1). x first: (0+1+1)/2 = 1 and 0, then (1+0+1)/2 = 1.
        {"one odd pixel", Values(2, 2, {0, 1, 0, 0}), 1, 1, {1}},
        {"even sum", Values(2, 2, {140, 203, 144, 237}), 1, 1, {182}},
        {"x before y", Values(2, 2, {0, 0, 1, 3}), 1, 1, {1}},  // y first would give 2
        {"a row", Values(4, 1, {0, 255, 10, 13}), 2, 1, {128, 12}},
        {"a column", Values(1, 4, {0, 255, 10, 13}), 1, 2, {128, 12}},
        {"blocks kept apart", Values(4, 2, {0, 0, 200, 200, 0, 0, 200, 200}), 2, 1, {0, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Image half = c.in.HalfSize();
        ASSERT_EQ(half.Width(), c.w);
        ASSERT_EQ(half.Height(), c.h);
        for (size_t i = 0; i < c.red.size(); ++i) {
            EXPECT_EQ(half.Pixels()[i * 4], c.red[i]) << "pixel " << i;
            EXPECT_EQ(half.Pixels()[i * 4 + 3], c.red[i]) << "alpha of pixel " << i;
        }
    }
    // Green holds 255 - red: rounding up on both sides, so the channels do not mirror each other.
    EXPECT_EQ(Values(2, 2, {0, 1, 0, 0}).HalfSize().Pixels()[1], 255);
}

TEST(Image, OnlyPowerOfTwoSidesHalveEvenly) {
    EXPECT_TRUE(Image(16, 16).HalvesEvenly());
    EXPECT_TRUE(Image(512, 1).HalvesEvenly());
    EXPECT_FALSE(Image(54, 42).HalvesEvenly());
    EXPECT_FALSE(Image(96, 96).HalvesEvenly());  // 3 x 3 on the way down
    EXPECT_NO_THROW(Image(6, 2).HalfSize());
    EXPECT_THROW(Image(3, 2).HalfSize(), std::logic_error);
}
