/*
 * Splits a label into lines, places them in its rectangle and emits text runs for the shadow and
 * then the text. Layout works in local units, and EmitRuns converts to screen pixels at the end.
 * While a text animation plays, the same lines are emitted character by character, each with its
 * own scale and alpha.
 */
#include "engine/ui/UIText.h"

#include <algorithm>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/UITextAnimation.h"

namespace Engine {

void UIText::Describe(TypeBuilder<UIText>& t) {
    t.Base<UIGraphic>();
    t.Field("text", &UIText::text);
    t.Field("fontSize", &UIText::fontSize);
    t.Field("alignment", &UIText::alignment);
    t.Field("bold", &UIText::bold);
    t.Field("font", &UIText::font);
    t.Field("lineSpacing", &UIText::lineSpacing);
    t.Field("shadowColor", &UIText::shadowColor);
    t.Field("shadowOffset", &UIText::shadowOffset);
}
ZELBO_COMPONENT(UIText, "UIText");

std::vector<std::string> UIText::Lines() const {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        // There is at least one line, even for empty text, and a trailing newline adds an empty
        // one: "a\n" gives "a" and "". Callers rely on this when they use size() - 1.
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<UIText::Line> UIText::Layout(Vec2 rectMin, Vec2 rectMax) const {
    const IFontMetrics& m = UIFonts::Metrics();
    const float ascent = m.Ascent(font, bold, fontSize);
    const float descent = m.Descent(font, bold, fontSize);
    const float step = m.LineHeight(font, bold, fontSize) * lineSpacing;
    const std::vector<std::string> lines = Lines();
    // Descent is subtracted, so it is expected to be negative below the baseline. With ascent 24,
    // descent -6, step 36 and three lines the block is 30 + 72 = 102 high.
    const float block = ascent - descent + step * static_cast<float>(lines.size() - 1);
    // Relies on the enum listing its values row by row, left to right: Right is 5, giving column 2
    // and row 1. Reordering the enum would break this.
    const int column = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(alignment) / 3;     // 0 top, 1 middle, 2 bottom
    float top = rectMax.y;
    if (row == 1)
        top = (rectMin.y + rectMax.y + block) * 0.5f;
    else if (row == 2)
        top = rectMin.y + block;
    std::vector<Line> out;
    // In a rectangle from 0 to 200, a centred block of 102 has its top at 151. With ascent 24 and
    // step 36 the baselines are 127, 91 and 55.
    float baseline = top - ascent;
    for (const std::string& s : lines) {
        const float w = m.LineWidth(s, font, bold, fontSize);
        float x = rectMin.x;
        if (column == 1)
            x = (rectMin.x + rectMax.x - w) * 0.5f;
        else if (column == 2)
            x = rectMax.x - w;
        out.push_back({s, {x, baseline}, w});
        baseline -= step;
    }
    return out;
}

Vec2 UIText::PreferredSize() const {
    const IFontMetrics& m = UIFonts::Metrics();
    const auto lines = Lines();
    float w = 0;
    for (const auto& s : lines) w = std::max(w, m.LineWidth(s, font, bold, fontSize));
    // The same height formula as the block in Layout; the two must stay in step. The shadow offset
    // is not included.
    const float h = m.Ascent(font, bold, fontSize) - m.Descent(font, bold, fontSize) +
                    m.LineHeight(font, bold, fontSize) * lineSpacing * static_cast<float>(lines.size() - 1);
    return {w, h};
}

void UIText::Emit(const UIDrawState& state, UIRenderList& out) {
    if (text.empty()) return;
    const ColorRGBA shadow{shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * state.alpha};
    // The shadow goes first so that the text is drawn over it. It fades with the state's alpha but
    // keeps its own colour.
    if (shadow.a > 0) EmitRuns(state, shadow, shadowOffset, out);
    const ColorRGBA c = Tinted(state.alpha);
    if (c.a > 0) EmitRuns(state, c, {0, 0}, out);
}

void UIText::EmitRuns(const UIDrawState& state, ColorRGBA c, Vec2 offset, UIRenderList& out) const {
    const float scale = state.ScreenScale();
    const float rotation = state.ScreenRotation();
    // The offset moves the rectangle in local units, before ToScreen is applied.
    const auto lines = Layout(state.rectMin + offset, state.rectMax + offset);
    const UITextAnimation* anim = Object()->GetComponent<UITextAnimation>();
    if (!anim || !anim->IsActiveAndEnabled() || !anim->IsPlaying()) {
        for (const Line& l : lines)
            out.AddText({l.text, font, bold, fontSize * scale, c, state.ToScreen(l.origin), rotation});
        return;
    }
    // Per character: each one scaled about its own centre and faded as the animation says.
    const IFontMetrics& m = UIFonts::Metrics();
    // Height of the glyph middle above the baseline: ascent 24 and descent -6 give 9.
    const float middle = (m.Ascent(font, bold, fontSize) + m.Descent(font, bold, fontSize)) * 0.5f;
    size_t index = 0;
    for (const Line& l : lines) {
        for (size_t at = 0; at < l.text.size();) {
            // The length is capped at the bytes left, so a sequence cut off at the end of the line
            // does not count past it.
            const size_t len =
                std::min(Utf8SequenceLength(static_cast<unsigned char>(l.text[at])), l.text.size() - at);
            const std::string ch = l.text.substr(at, len);
            // Measures the whole text before the character instead of adding up single widths,
            // matching how the line itself was measured.
            const float x = m.LineWidth(std::string_view(l.text).substr(0, at), font, bold, fontSize);
            const float w = m.LineWidth(ch, font, bold, fontSize);
            // The index runs on across lines without counting newlines, so in "ab\ncd" the c is 2.
            // It and the byte position advance before the skip below, so hidden characters keep
            // their number and the loop moves on.
            const UITextAnimation::CharacterState cs = anim->StateOf(index++);
            at += len;
            if (cs.alpha <= 0 || cs.scale <= 0) continue;
            const Vec2 origin(l.origin.x + x, l.origin.y);
            const Vec2 centre(origin.x + w * 0.5f, origin.y + middle);
            // Runs are placed by their baseline start, so shrinking about the centre moves that
            // point. For width 20, middle 9 and scale 0.5, an origin at (0, 0) has its centre at
            // (10, 9) and moves to (5, 4.5).
            const Vec2 scaled = centre + (origin - centre) * cs.scale;
            ColorRGBA cc = c;
            cc.a *= cs.alpha;
            out.AddText({ch, font, bold, fontSize * cs.scale * scale, cc, state.ToScreen(scaled), rotation});
        }
    }
}

}  // namespace Engine
