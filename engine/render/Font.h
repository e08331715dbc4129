#pragma once
// TrueType text for the UI: glyphs are rasterised (stb_truetype) into an atlas texture per pixel size
// on first use, measured and laid out in pixels (origin bottom-left, y up), and drawn as UI quads.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/UiDrawList.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom, Baseline };

struct TextStyle {
    float size = 32;  ///< Em height in pixels.
    ColorRGBA color = ColorRGBA::White();
    TextAlign align = TextAlign::Left;
    TextVerticalAlign vertical = TextVerticalAlign::Baseline;
    float lineSpacing = 1.0f;  ///< Multiplies the font's line height.
    float rotation = 0;        ///< Radians counter-clockwise around the anchor position.
};

class Font {
public:
    /// Reads a .ttf file; throws std::runtime_error naming the file when it cannot be read or parsed.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }
    float Ascent(float size) const;
    float Descent(float size) const;  ///< Negative: below the baseline.
    float LineHeight(float size) const;

    /// Width of the widest line and height of the block (first ascent to last descent), in pixels.
    Vec2 Measure(std::string_view utf8, float size, float lineSpacing = 1.0f) const;
    /// Width of one line (no line breaks considered).
    float LineWidth(std::string_view utf8Line, float size) const;
    /// Breaks lines at spaces so that each fits `maxWidth` pixels (a single longer word keeps its own line).
    std::string Wrap(std::string_view utf8, float size, float maxWidth) const;
    /// Adds the text's quads; `position` is the anchor the alignments refer to.
    void Draw(UiDrawList& list, std::string_view utf8, Vec2 position, const TextStyle& style) const;

    /// The atlas texture serving a pixel size (built on first use; a handful of baked sizes serve all).
    std::shared_ptr<Texture> AtlasFor(float size) const;

private:
    Font() = default;
    struct Atlas;
    const Atlas& GetAtlas(float size) const;

    std::string name_;
    std::vector<unsigned char> data_;
    struct Info;
    std::unique_ptr<Info> info_;
    mutable std::map<int, std::unique_ptr<Atlas>> atlases_;
};

/// Decodes UTF-8 to code points; malformed bytes become U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace Engine
