/*
 * Loads a TrueType font, measures and wraps text with its metrics, and draws it as textured quads.
 * Text is split into lines, decoded from UTF-8 and mapped to a fixed set of glyph slots; Draw then
 * looks the slots up in an atlas that is baked on first use and cached by pixel size. LineWidth
 * and Draw step through characters with the same substitution, kerning and advances, so a change
 * to one must be made in the other or alignment drifts.
 */
#include "engine/render/Font.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/platform/FileIO.h"

namespace Engine {

namespace {
constexpr int kFirstGlyph = 32;
constexpr int kGlyphCount = 256 - kFirstGlyph;  // printable ASCII and Latin-1

// Yields one more line than there are newlines, so even empty text gives one empty line and
// callers can subtract 1 from the count. The views point into `text`, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find('\n', start);
        lines.push_back(
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Slot of a character in the atlas: 'A' (65) gives 33. Whatever lies outside the baked range,
// control characters such as tab included, becomes '?', slot 31.
int GlyphIndex(char32_t c) {
    if (c >= static_cast<char32_t>(kFirstGlyph) && c < 256 && c != 127)
        return static_cast<int>(c) - kFirstGlyph;
    return '?' - kFirstGlyph;
}
}  // namespace

// Vertical metrics are in the font's own units and need scaling by the requested size.
struct Font::Info {
    stbtt_fontinfo font;
    int ascent = 0, descent = 0, lineGap = 0;
};

struct Font::Atlas {
    int pixelSize = 0;
    std::shared_ptr<Texture> texture;
    std::vector<stbtt_packedchar> glyphs;
};

// Malformed input never stops decoding: a bad byte becomes U+FFFD and reading resumes at the next
// byte. A three-byte character cut off after two bytes therefore gives two U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one.
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask strips the length bits. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 is
        // 233, 'é'.
        char32_t c = len == 1 ? b : static_cast<char32_t>(b & (0x7F >> len));
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cb & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (cb & 0x3F);
        }
        out.push_back(ok ? c : 0xFFFD);
        i += ok ? static_cast<size_t>(len) : 1;
    }
    return out;
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) throw std::runtime_error("Font: cannot read '" + path.string() + "'");
    std::shared_ptr<Font> font(new Font());
    font->name_ = path.stem().string();
    // stb_truetype keeps a pointer to these bytes instead of copying them, so `data_` must stay
    // unchanged as long as `info_` is used.
    font->data_.assign(bytes->begin(), bytes->end());
    font->info_ = std::make_unique<Info>();
    const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->info_->font, font->data_.data(), offset))
        throw std::runtime_error("Font: '" + path.string() + "' is not a TrueType font");
    stbtt_GetFontVMetrics(&font->info_->font, &font->info_->ascent, &font->info_->descent,
                          &font->info_->lineGap);
    return font;
}

Font::~Font() = default;

float Font::Ascent(float size) const {
    return info_->ascent * stbtt_ScaleForMappingEmToPixels(&info_->font, size);
}
// Negative for a font that reaches below the baseline, hence the subtraction wherever a height is
// computed.
float Font::Descent(float size) const {
    return info_->descent * stbtt_ScaleForMappingEmToPixels(&info_->font, size);
}
float Font::LineHeight(float size) const {
    return (info_->ascent - info_->descent + info_->lineGap) *
           stbtt_ScaleForMappingEmToPixels(&info_->font, size);
}

// Expects a single line, since a newline would be measured as '?'.
float Font::LineWidth(std::string_view line, float size) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&info_->font, size);
    float width = 0;
    char32_t prev = 0;
    for (char32_t c : DecodeUtf8(line)) {
        const int cp = GlyphIndex(c) + kFirstGlyph;
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info_->font, cp, &advance, &bearing);
        if (prev)
            width +=
                static_cast<float>(stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(prev), cp)) *
                scale;
        width += static_cast<float>(advance) * scale;
        prev = static_cast<char32_t>(cp);
    }
    return width;
}

// Fills lines greedily and breaks only at spaces. With every character 10 wide and maxWidth 50,
// "aa bb cc" becomes "aa bb" and "cc".
std::string Font::Wrap(std::string_view utf8, float size, float maxWidth) const {
    std::string out;
    for (std::string_view para : SplitLines(utf8)) {
        if (!out.empty()) out += '\n';
        std::string line;
        size_t i = 0;
        // `i` may equal the size, after a trailing space or in an empty paragraph; the word is
        // then empty and the loop ends.
        while (i <= para.size()) {
            const size_t space = para.find(' ', i);
            const std::string_view word =
                para.substr(i, space == std::string_view::npos ? std::string_view::npos : space - i);
            const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
            // A word wider than maxWidth is not split: on an empty line it is accepted as it is.
            if (!line.empty() && LineWidth(candidate, size) > maxWidth) {
                out += line + '\n';
                line = std::string(word);
            } else {
                line = candidate;
            }
            if (space == std::string_view::npos) break;
            i = space + 1;
        }
        out += line;
    }
    return out;
}

Vec2 Font::Measure(std::string_view utf8, float size, float lineSpacing) const {
    const std::vector<std::string_view> lines = SplitLines(utf8);
    float width = 0;
    for (std::string_view l : lines) width = std::max(width, LineWidth(l, size));
    // Line spacing counts between baselines only. Ascent 8, descent -2, line height 12 and three
    // lines at spacing 1 give 10 + 24 = 34.
    const float height =
        Ascent(size) - Descent(size) + static_cast<float>(lines.size() - 1) * LineHeight(size) * lineSpacing;
    return {width, height};
}

const Font::Atlas& Font::GetAtlas(float size) const {
    // A few baked sizes serve every requested size (scaled down from the next larger one), so that text
    // whose size animates does not bake an atlas per pixel size.
    static constexpr int kLadder[] = {12, 16, 24, 32, 48, 64, 96, 128, 192, 256};
    // Sizes above the largest rung use that rung and are scaled up; size 20 uses 24.
    int px = kLadder[std::size(kLadder) - 1];
    for (int rung : kLadder) {
        if (static_cast<float>(rung) >= size) {
            px = rung;
            break;
        }
    }
    auto it = atlases_.find(px);
    if (it != atlases_.end()) return *it->second;
    auto atlas = std::make_unique<Atlas>();
    atlas->pixelSize = px;
    atlas->glyphs.resize(kGlyphCount);
    int side = 128;
    // A first guess from the glyphs' rough area, to save failed packing attempts: at 12 pixels the
    // area is about 29,000, so 128 doubles to 256.
    while (static_cast<float>(side) * static_cast<float>(side) <
           static_cast<float>(kGlyphCount) * px * px * 0.9f)
        side *= 2;
    std::vector<unsigned char> alpha;
    // Packing starts over on a cleared, doubled bitmap until all glyphs fit or the side reaches
    // 8192.
    for (;; side *= 2) {
        alpha.assign(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, alpha.data(), side, side, 0, 1, nullptr))
            throw std::runtime_error("Font: atlas");
        // Small sizes are baked at double horizontal resolution, so a glyph's atlas box is wider
        // than its drawn size.
        stbtt_PackSetOversampling(&pc, px < 32 ? 2 : 1, 1);
        stbtt_pack_range range{};
        range.font_size = STBTT_POINT_SIZE(static_cast<float>(px));
        range.first_unicode_codepoint_in_range = kFirstGlyph;
        range.num_chars = kGlyphCount;
        range.chardata_for_range = atlas->glyphs.data();
        const int ok = stbtt_PackFontRanges(&pc, data_.data(), 0, &range, 1);
        stbtt_PackEnd(&pc);
        if (ok || side >= 8192) break;
    }
    // White with the coverage in alpha, rows flipped so that row 0 is the bottom like every Image.
    Image img(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            uint8_t* p = &img.Pixels()[(static_cast<size_t>(side - 1 - y) * side + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = alpha[static_cast<size_t>(y) * side + x];
        }
    }
    atlas->texture = std::make_shared<Texture>(name_ + "@" + std::to_string(px), std::move(img));
    // The atlas is a heap object owned by the cache entry, so the returned reference stays valid
    // when other sizes are added.
    return *atlases_.emplace(px, std::move(atlas)).first->second;
}

std::shared_ptr<Texture> Font::AtlasFor(float size) const {
    return GetAtlas(size).texture;
}

void Font::Draw(UiDrawList& list, std::string_view utf8, Vec2 position, const TextStyle& style) const {
    const float size = style.size;
    if (size <= 0) return;
    const Atlas& atlas = GetAtlas(size);
    const float fontScale = stbtt_ScaleForMappingEmToPixels(&info_->font, size);
    // Packed glyph offsets are at the atlas size; STBTT_POINT_SIZE packs by em size like `fontScale`.
    const float k = size / static_cast<float>(atlas.pixelSize);
    const float side = static_cast<float>(atlas.texture->Width());
    const std::vector<std::string_view> lines = SplitLines(utf8);
    const float cr = std::cos(style.rotation), sr = std::sin(style.rotation);
    // glm takes columns, so a positive angle (in radians) turns the text anticlockwise with y up.
    const glm::mat2 rot(cr, sr, -sr, cr);
    const float lineHeight = LineHeight(size) * style.lineSpacing;
    const float blockHeight =
        Ascent(size) - Descent(size) + static_cast<float>(lines.size() - 1) * lineHeight;
    float baseline = position.y;
    switch (style.vertical) {
        case TextVerticalAlign::Baseline:
            break;
        case TextVerticalAlign::Top:
            baseline = position.y - Ascent(size);
            break;
        case TextVerticalAlign::Bottom:
            // Puts the last line's descent at position.y. With the block of 34 from Measure's
            // example the first baseline is 26 above it and the third 2 above, just enough for a
            // descent of -2.
            baseline = position.y + blockHeight - Ascent(size);
            break;
        case TextVerticalAlign::Middle:
            baseline = position.y + blockHeight * 0.5f - Ascent(size);
            break;
    }
    for (std::string_view line : lines) {
        float pen = position.x;
        if (style.align != TextAlign::Left) {
            const float w = LineWidth(line, size);
            pen -= style.align == TextAlign::Center ? w * 0.5f : w;
        }
        char32_t prev = 0;
        for (char32_t c : DecodeUtf8(line)) {
            const int gi = GlyphIndex(c);
            const int cp = gi + kFirstGlyph;
            if (prev)
                pen += static_cast<float>(
                           stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(prev), cp)) *
                       fontScale;
            const stbtt_packedchar& g = atlas.glyphs[static_cast<size_t>(gi)];
            // A glyph without a box draws nothing but still moves the pen below.
            if (g.x1 > g.x0) {
                const float x0 = pen + g.xoff * k, x1 = pen + g.xoff2 * k;
                // stb's offsets grow downwards from the baseline while y here grows upwards, so
                // they are subtracted.
                const float top = baseline - g.yoff * k, bottom = baseline - g.yoff2 * k;
                // Atlas rows were flipped: v = 1 - y / side.
                const Vec2 uv0{g.x0 / side, 1.0f - g.y1 / side}, uv1{g.x1 / side, 1.0f - g.y0 / side};
                // Corners run bottom-left, bottom-right, top-right, top-left, and the texture
                // coordinates passed with them must keep that order.
                std::array<Vec2, 4> corners{Vec2{x0, bottom}, Vec2{x1, bottom}, Vec2{x1, top}, Vec2{x0, top}};
                // Every corner turns about `position`, so the aligned block rotates as one piece.
                if (style.rotation != 0.0f)
                    for (Vec2& corner : corners) corner = position + rot * (corner - position);
                list.AddQuad(corners, {uv0, Vec2{uv1.x, uv0.y}, uv1, Vec2{uv0.x, uv1.y}}, style.color,
                             atlas.texture);
            }
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(&info_->font, cp, &advance, &bearing);
            pen += static_cast<float>(advance) * fontScale;
            prev = static_cast<char32_t>(cp);
        }
        baseline -= lineHeight;
    }
}

}  // namespace Engine
