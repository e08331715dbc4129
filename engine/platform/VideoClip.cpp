/*
 * Derives a title card's opacity and title movement from the playing time alone, and registers the
 * card's fields by name.
 */
#include "engine/platform/VideoClip.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

namespace Engine {

void VideoClip::Describe(TypeBuilder<VideoClip>& t) {
    t.Field("topColor", &VideoClip::topColor);
    t.Field("bottomColor", &VideoClip::bottomColor);
    t.Field("title", &VideoClip::title);
    t.Field("subtitle", &VideoClip::subtitle);
    t.Field("titleColor", &VideoClip::titleColor);
    t.Field("titleSize", &VideoClip::titleSize);
    t.Field("subtitleSize", &VideoClip::subtitleSize);
    t.Field("fadeIn", &VideoClip::fadeIn);
    t.Field("fadeOut", &VideoClip::fadeOut);
}

float VideoClip::CardAlpha(double time, double length) const {
    // Without a fade the card cuts off hard, and the division below is avoided. With length 3 and
    // fadeOut 0.25, time 2.9 gives 0.1 / 0.25 = 0.4.
    if (fadeOut <= 0) return time <= length ? 1.0f : 0.0f;
    return Clamp01(static_cast<float>((length - time) / fadeOut));
}

float VideoClip::TitleProgress(double time) const {
    if (fadeIn <= 0) return 1.0f;
    const float t = Clamp01(static_cast<float>(time / fadeIn));
    // Halfway through fadeIn the result is 1 - 0.5 * 0.5 = 0.75.
    return 1.0f - (1.0f - t) * (1.0f - t);  // eases out
}

ZELBO_TYPE(VideoClip, "VideoClip");

}  // namespace Engine
