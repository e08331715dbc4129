#pragma once
// A video clip of our own: a title card drawn over the whole screen as the player's time runs (a gradient,
// a title and a line under it that fade and settle in). Stored as the record "VideoClip".
#include <string>

#include "engine/core/TypeInfo.h"
#include "engine/math/Math.h"

namespace Engine {

struct VideoClip {
    ColorRGBA topColor{0.16f, 0.2f, 0.42f, 1};
    ColorRGBA bottomColor{0.45f, 0.22f, 0.5f, 1};
    std::string title;
    std::string subtitle;
    ColorRGBA titleColor = ColorRGBA::White();
    float titleSize = 96;
    float subtitleSize = 30;
    float fadeIn = 0.25f;   // seconds of the title coming in
    float fadeOut = 0.25f;  // seconds of the whole card going out before the end

    /// Opacity of the card at `time` of a clip `length` seconds long.
    float CardAlpha(double time, double length) const;
    /// Opacity and rise (0..1, 1 = settled) of the title at `time`.
    float TitleProgress(double time) const;

    static void Describe(TypeBuilder<VideoClip>& t);
};

}  // namespace Engine
