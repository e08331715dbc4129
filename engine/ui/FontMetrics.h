#pragma once
// Text measuring for layout. The renderer installs metrics over its real fonts; until then (and in
// headless runs) a fixed-advance fallback keeps layout working and deterministic.
#include <string>
#include <string_view>

namespace Engine {

/// Measures one line of UTF-8 text in pixels for a font name ("" = the default font), weight and size.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    /// Advance width of a single line (no line breaks).
    virtual float LineWidth(std::string_view utf8Line, const std::string& font, bool bold,
                            float size) const = 0;
    /// Height above the baseline (positive).
    virtual float Ascent(const std::string& font, bool bold, float size) const = 0;
    /// Depth below the baseline (negative).
    virtual float Descent(const std::string& font, bool bold, float size) const = 0;
    /// Distance between baselines of consecutive lines.
    virtual float LineHeight(const std::string& font, bool bold, float size) const = 0;
};

/// Every code point advances the same fraction of the size (bold a little wider).
class FixedAdvanceFontMetrics : public IFontMetrics {
public:
    static constexpr float kAdvance = 0.55f;
    static constexpr float kBoldAdvance = 0.6f;
    float LineWidth(std::string_view utf8Line, const std::string& font, bool bold, float size) const override;
    float Ascent(const std::string&, bool, float size) const override { return 0.8f * size; }
    float Descent(const std::string&, bool, float size) const override { return -0.2f * size; }
    float LineHeight(const std::string&, bool, float size) const override { return 1.2f * size; }
};

/// The metrics the UI measures with.
class UIFonts {
public:
    static const IFontMetrics& Metrics();
    /// Installs the renderer's metrics (not owned; nullptr restores the fallback).
    static void SetMetrics(const IFontMetrics* metrics);
};

/// Number of code points in UTF-8 text (continuation bytes are not counted).
size_t CountCodePoints(std::string_view utf8);
/// Byte length of the UTF-8 sequence that starts with `lead` (1 for malformed bytes).
size_t Utf8SequenceLength(unsigned char lead);

}  // namespace Engine
