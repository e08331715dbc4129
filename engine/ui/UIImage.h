#pragma once
// A sprite (or plain colour) filling the element's rectangle, optionally only partly: a horizontal or
// vertical fill shows `fillAmount` of the picture from the fill origin, a radial fill sweeps
// fillAmount of a full turn around the centre.
#include <string>

#include "engine/ui/UIGraphic.h"

namespace Engine {

enum class UIFillMethod { None, Horizontal, Vertical, Radial360 };
ZELBO_ENUM_NAMES(UIFillMethod, {UIFillMethod::None, "None"}, {UIFillMethod::Horizontal, "Horizontal"},
                 {UIFillMethod::Vertical, "Vertical"}, {UIFillMethod::Radial360, "Radial360"})

class UIImage : public UIGraphic {
public:
    /// Resource path of a PNG ("Sprites/Coin" is assets/Sprites/Coin.png); "" is the built-in white
    /// sprite, which draws the plain colour.
    std::string sprite;
    UIFillMethod fillMethod = UIFillMethod::None;
    float fillAmount = 1;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    /// Radial fills sweep clockwise from the origin when set.
    bool fillClockwise = true;

    static void Describe(TypeBuilder<UIImage>& t);
    void Emit(const UIDrawState& state, UIRenderList& out) override;
};

}  // namespace Engine
