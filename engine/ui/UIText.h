#pragma once
// A text label laid out in its rectangle: lines split at '\n' (no wrapping), aligned on nine points,
// measured with UIFonts::Metrics(). Drawn as one text run per line, or one per character while a
// UITextAnimation on the same object plays.
#include <string>
#include <vector>

#include "engine/ui/UIGraphic.h"

namespace Engine {

enum class UITextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ZELBO_ENUM_NAMES(UITextAlignment, {UITextAlignment::TopLeft, "TopLeft"}, {UITextAlignment::Top, "Top"},
                 {UITextAlignment::TopRight, "TopRight"}, {UITextAlignment::Left, "Left"},
                 {UITextAlignment::Center, "Center"}, {UITextAlignment::Right, "Right"},
                 {UITextAlignment::BottomLeft, "BottomLeft"}, {UITextAlignment::Bottom, "Bottom"},
                 {UITextAlignment::BottomRight, "BottomRight"})

class UIText : public UIGraphic {
public:
    std::string text;
    /// Em size in canvas units.
    float fontSize = 32;
    UITextAlignment alignment = UITextAlignment::Center;
    bool bold = false;
    /// Font name for the renderer ("" = the default font).
    std::string font;
    float lineSpacing = 1;
    /// A drop shadow drawn under the text, moved by `shadowOffset` (canvas units); none while transparent.
    /// Part of the label, so it always says what the label says.
    ColorRGBA shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -6};

    UIText() { raycastTarget = false; }
    static void Describe(TypeBuilder<UIText>& t);

    void SetText(std::string value) { text = std::move(value); }
    const std::string& Text() const { return text; }

    /// One laid-out line: its text, the left end of its baseline (local units) and its width.
    struct Line {
        std::string text;
        Vec2 origin{0, 0};
        float width = 0;
    };
    std::vector<Line> Layout(Vec2 rectMin, Vec2 rectMax) const;
    /// Width of the widest line and height of the block, in canvas units.
    Vec2 PreferredSize() const;

    void Emit(const UIDrawState& state, UIRenderList& out) override;

private:
    std::vector<std::string> Lines() const;
    void EmitRuns(const UIDrawState& state, ColorRGBA c, Vec2 offset, UIRenderList& out) const;
};

}  // namespace Engine
