#pragma once
// Draws the UI toolkit's per-frame render list: its meshes as UI quads (sprites by resource path),
// its text runs with the shipped TrueType fonts and its world-space shapes with the cameras. Also the
// font metrics the UI lays text out with when the game has a window.
#include "engine/render/FrameDrawList.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UIRenderList.h"

namespace Engine {

class Font;

class UiPainter {
public:
    /// Adds `ui` to `list`: meshes and text into the UI layer in command order, shapes as world triangles.
    static void Paint(const UIRenderList& ui, FrameDrawList& list);
    /// The font for a UI font name ("" or an unknown name: the default font; "NAME" is fonts/NAME);
    /// null when not even the default font can be read (a warning is logged once).
    static const Font* FontFor(const std::string& name);
};

/// Text metrics from the real fonts, so that layout matches what is drawn.
class TrueTypeFontMetrics final : public IFontMetrics {
public:
    float LineWidth(std::string_view utf8Line, const std::string& font, bool bold, float size) const override;
    float Ascent(const std::string& font, bool bold, float size) const override;
    float Descent(const std::string& font, bool bold, float size) const override;
    float LineHeight(const std::string& font, bool bold, float size) const override;
};

}  // namespace Engine
