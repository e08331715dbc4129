/*
 * Samples a clip's title fade-in and card fade-out at chosen times.
 */
#include "engine/platform/VideoClip.h"

#include <gtest/gtest.h>

TEST(VideoClip, TheTitleComesInAndTheCardGoesOutBeforeTheEnd) {
    Engine::VideoClip clip;
    clip.fadeIn = 0.4f;
    clip.fadeOut = 0.5f;
    // The card starts to go at 1.5 - 0.5 = 1.0, so half is left at 1.25. The title eases: 0.75 at
    // half its fade.
    struct Case {
        double time;
        float title, card;
    } cases[] = {{0.0, 0.0f, 1.0f}, {0.2, 0.75f, 1.0f}, {0.4, 1.0f, 1.0f}, {1.25, 1.0f, 0.5f}, {1.5, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(clip.TitleProgress(c.time), c.title, 1e-5) << c.time;
        EXPECT_NEAR(clip.CardAlpha(c.time, 1.5), c.card, 1e-5) << c.time;
    }
}
