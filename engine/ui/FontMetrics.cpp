/*
 * Estimates line widths from code point counts and holds the metrics that the UI measures with.
 */
#include "engine/ui/FontMetrics.h"

namespace Engine {
namespace {
const FixedAdvanceFontMetrics g_fallback;
// Not owned, so installed metrics must outlive their use or be reset with nullptr first.
const IFontMetrics* g_metrics = nullptr;
}  // namespace

size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // Stray continuation bytes and 0xF8 upwards give 1, so a scan still advances.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

size_t CountCodePoints(std::string_view utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

float FixedAdvanceFontMetrics::LineWidth(std::string_view utf8Line, const std::string&, bool bold,
                                         float size) const {
    // Four code points at size 20 measure 44, or 48 in bold.
    return static_cast<float>(CountCodePoints(utf8Line)) * size * (bold ? kBoldAdvance : kAdvance);
}

const IFontMetrics& UIFonts::Metrics() {
    return g_metrics ? *g_metrics : g_fallback;
}
void UIFonts::SetMetrics(const IFontMetrics* metrics) {
    g_metrics = metrics;
}

}  // namespace Engine
