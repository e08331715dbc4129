/*
 * Checks the tween service against values worked out by hand: each test creates tweens, advances
 * time by a fixed number of frames and compares the result. Tests in the TweenService suite go
 * through Stepper, which feeds the service steps of 1/60 s directly, so 30 frames are half a
 * second and no clock is involved. The one Tweens test goes through the static Tweens functions
 * inside a started runtime instead, where the global time scale applies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
#include "support/Fixtures.h"

using namespace Engine;

namespace {
// The setter handed to Float together with the address of a float. The cast is unchecked, so the
// context must point at a float that is still alive whenever the service is advanced.
void Store(void* context, float v) {
    *static_cast<float*>(context) = v;
}

/// A tween service stepped by hand at 60 frames per second.
struct Stepper {
    TweenService service;
    // The scaled step goes first and the unscaled one second, so timeScale slows ordinary tweens
    // while those marked SetUnscaled still receive the full 1/60 s.
    void Run(int frames, float timeScale = 1) {
        for (int i = 0; i < frames; ++i) service.Advance(timeScale / 60.0f, 1 / 60.0f);
    }
};
}  // namespace

TEST(TweenService, TwoYoyoLoopsGoOutAndReturnToTheStartScale) {
    Stepper s;
    SceneObject icon("Icon");
    icon.SetLocalScale(Vec3(1.5f));
    int completions = 0;
    s.service.Transform(&icon, TweenProperty::LocalScale, Vec4(2, 2, 2, 0), 0.25f)
        .SetEase(Ease::InCirc)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    s.Run(15);  // 0.25 s: out at the far end
    EXPECT_NEAR(icon.LocalScale().x, 2.0f, 1e-3);
    s.Run(7);
    EXPECT_GT(icon.LocalScale().x, 1.5f);
    EXPECT_EQ(completions, 0);
    s.Run(8);  // 0.5 s in all
    // The comparison is exact: the last backward step has to land on the captured 1.5 itself.
    // Completion fires once after both loops, not once per loop.
    EXPECT_EQ(icon.LocalScale(), Vec3(1.5f));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(s.service.ActiveCount(), 0);
}

TEST(TweenService, LoopModesRestartContinueOrRunWithoutEnd) {
    struct Case {
        LoopType type;
        int loops;
        int frames;
        float expected;
        bool active;
    };
    // A 0 -> 10 linear tween of 0.5 s (30 frames).
    const Case cases[] = {
        {LoopType::Restart, 3, 45, 5, true},       // half-way through the second loop
        {LoopType::Restart, 3, 90, 10, false},     // ends on the end value
        {LoopType::Incremental, 3, 75, 25, true},  // third loop continues from 20
        {LoopType::Incremental, 3, 90, 30, false}, {LoopType::Yoyo, 3, 45, 5, true},  // on the way back
        {LoopType::Yoyo, -1, 600, 0, true},  // 20 loops played, still going, back at the start
    };
    // Each row gets a fresh service. Loops played are frames / 30: with Incremental, 75 frames
    // make 2.5 loops, giving 2 * 10 + 5 = 25; with Yoyo, 45 frames make 1.5 loops, giving 5 on the
    // way down. A count of -1 never finishes.
    for (const Case& c : cases) {
        Stepper s;
        // Lies outside the expected results, so a tween that never wrote its value would fail even
        // the row expecting 0.
        float value = -1;
        TweenHandle h =
            s.service.Float(Store, &value, 0, 10, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        s.Run(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-3)
            << static_cast<int>(c.type) << " loops " << c.loops << " frames " << c.frames;
        EXPECT_EQ(h.IsActive(), c.active);
    }
}

TEST(TweenService, DelayWaitsAndTakesTheStartValueWhenItStarts) {
    Stepper s;
    SceneObject coin("Coin");
    s.service.Transform(&coin, TweenProperty::Position, Vec4(10, 0, 0, 0), 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    s.Run(15);
    EXPECT_EQ(coin.Position(), Vec3(0, 0, 0));
    coin.SetPosition(Vec3(4, 2, 0));  // moved while waiting
    s.Run(15 + 30);                   // delay over, half-way
    // The start is (4, 2), read when the delay ends: half-way, x is 4 + 6 / 2 = 7 and y is 2 - 2 /
    // 2 = 1. A start captured at creation would give x = 5.
    EXPECT_NEAR(coin.Position().x, 7.0f, 1e-3);
    EXPECT_NEAR(coin.Position().y, 1.0f, 1e-3);
    s.Run(30);
    EXPECT_NEAR(coin.Position().x, 10.0f, 1e-4);
}

TEST(TweenService, UnsetEaseUsesTheConfiguredDefault) {
    Stepper s;
    float a = 0, b = 0;
    s.service.Float(Store, &a, 0, 1, 1);
    // The default is taken when a tween is created, so the first one keeps OutQuad (0.75 at half
    // time) and only the second one runs linearly.
    s.service.SetDefaultEase(Ease::Linear);
    s.service.Float(Store, &b, 0, 1, 1);
    s.Run(30);
    EXPECT_NEAR(a, EaseValue(Ease::OutQuad, 0.5f), 1e-4);
    EXPECT_NEAR(b, 0.5f, 1e-4);
}

TEST(TweenService, KillStopsOrCompletesTheTweensOfATarget) {
    Stepper s;
    SceneObject pad("Pad"), other("Other");
    int completions = 0;
    // Run twice, so it resets the counter and the pad's scale; otherwise the second round would
    // start from the values the first one left.
    auto start = [&] {
        completions = 0;
        pad.SetLocalScale(Vec3(1));
        // The last argument picks the axis, here 1 for y, and the end value for that axis travels
        // in the x component of the vector.
        s.service.Transform(&pad, TweenProperty::LocalScaleAxis, Vec4(0.2f, 0, 0, 0), 1, 1).OnComplete([&] {
            ++completions;
        });
        s.service.Transform(&pad, TweenProperty::LocalPosition, Vec4(0, 5, 0, 0), 1).OnComplete([&] {
            ++completions;
        });
        s.service.Transform(&other, TweenProperty::LocalPosition, Vec4(0, 5, 0, 0), 1);
        s.Run(10);
    };
    start();
    const float halfway = pad.LocalScale().y;
    EXPECT_EQ(s.service.Kill(&pad), 2);
    // With the 10 frames in start() this makes 70, past the one-second duration, so the other
    // object's tween finishes while the killed ones stay where they were.
    s.Run(60);
    EXPECT_EQ(pad.LocalScale().y, halfway);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other.LocalPosition().y, 5);

    start();
    // Completing jumps to the end values and calls OnComplete before Kill returns; no frame is run
    // between this call and the checks.
    EXPECT_EQ(s.service.Kill(&pad, true), 2);
    EXPECT_EQ(pad.LocalScale(), Vec3(1, 0.2f, 1));  // one axis only
    EXPECT_EQ(pad.LocalPosition(), Vec3(0, 5, 0));
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(s.service.IsTweening(&pad));
}

TEST(TweenService, ATweenOfADestroyedObjectStopsSilently) {
    Stepper s;
    auto coin = std::make_unique<SceneObject>("Coin");
    bool called = false;
    s.service.Transform(coin.get(), TweenProperty::Position, Vec4(1, 1, 1, 0), 1)
        .OnComplete([&] { called = true; })
        .OnUpdate([&] { called = true; });
    // The service still holds a tween for this object, so it has to notice the destruction by
    // itself. Neither callback may run, although 120 frames are twice the duration.
    coin.reset();
    s.Run(120);
    EXPECT_FALSE(called);
    EXPECT_EQ(s.service.ActiveCount(), 0);
}

TEST(TweenService, ChainedTweensStartOnTheNextFrameAndRealTimeIgnoresTheTimeScale) {
    Stepper s;
    SceneObject pad("Pad");
    // Squash then spring back, the second tween made by the first one's completion.
    s.service.Transform(&pad, TweenProperty::LocalScaleAxis, Vec4(0.2f, 0, 0, 0), 0.2f, 1)
        .SetEase(Ease::InBounce)
        .OnComplete([&] {
            // Adds a tween from inside a callback while the service is still advancing. The new
            // one must not be stepped in that same call, which is why the scale still reads 0.2
            // after frame 12.
            s.service.Transform(&pad, TweenProperty::LocalScaleAxis, Vec4(1, 0, 0, 0), 0.2f, 1)
                .SetEase(Ease::InBounce);
        });
    s.Run(12);
    EXPECT_NEAR(pad.LocalScale().y, 0.2f, 1e-5);
    EXPECT_EQ(s.service.ActiveCount(), 1);
    s.Run(1);
    EXPECT_GT(pad.LocalScale().y, 0.2f);
    s.Run(11);
    EXPECT_EQ(pad.LocalScale(), Vec3(1));

    float scaled = 0, real = 0;
    s.service.Float(Store, &scaled, 0, 1, 1).SetEase(Ease::Linear);
    s.service.Float(Store, &real, 0, 1, 1).SetEase(Ease::Linear).SetUnscaled();
    // The scaled tween gets 30 * 0.05 / 60 = 0.025 s, the unscaled one 30 / 60 = 0.5 s.
    s.Run(30, 0.05f);
    EXPECT_NEAR(scaled, 0.025f, 1e-4);
    EXPECT_NEAR(real, 0.5f, 1e-4);
}

TEST(TweenService, HandlesOfFinishedTweensDoNothingAndCallbackErrorsAreLogged) {
    Stepper s;
    LogCapture log;
    float v = 0;
    TweenHandle h =
        s.service.Float(Store, &v, 0, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    s.Run(10);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(log.Contains("Tween completion callback failed: boom", LogLevel::Error));
    float w = 0;
    s.service.Float(Store, &w, 0, 1, 1);  // reuses the slot
    // The handle refers to the finished tween, so neither call may reach the new one in its slot.
    // Had Kill(true) done so, w would be 1 and the active count 0.
    h.SetDelay(5).Kill(true);
    EXPECT_EQ(s.service.ActiveCount(), 1);
    EXPECT_EQ(w, 0);
}

TEST(TweenService, RotationTakesTheShortestPath) {
    Stepper s;
    SceneObject image("Image");
    image.SetEulerAngles(Vec3(0, 0, 350));
    // The end value is the identity quaternion. From 350 degrees the short way is 10 degrees
    // forward, so half-way is 355; interpolating the angle down to 0 would give 175.
    s.service.Transform(&image, TweenProperty::Rotation, Vec4(0, 0, 0, 1), 1).SetEase(Ease::Linear);
    s.Run(30);
    const Vec3 e = image.EulerAngles();
    EXPECT_NEAR(e.z, 355, 1e-2);
}

TEST(Tweens, RunInTheRuntimeOnGameTime) {
    Fixture::Harness h;
    ASSERT_TRUE(h.runtime->Start("Probe"));
    h.Frames(1);
    SceneObject* child = h.runtime->Scenes().GetActiveScene()->Find("Root/Child");
    ASSERT_NE(child, nullptr);
    int counted = -1;
    Tweens::IntValue(0, 100, 1, [&](int v) { counted = v; }).SetEase(Ease::Linear);
    Tweens::MoveAxisTo(child, Axis::Y, 12, 1).SetEase(Ease::Linear);
    // At half speed 60 frames give 0.5 s of game time, so the counter reaches 50 and y is half-way
    // from 2 to 12, that is 7.
    Time::SetTimeScale(0.5f);
    h.Frames(60);
    EXPECT_EQ(counted, 50);
    EXPECT_NEAR(child->Position().y, 7, 1e-3);
    Time::SetTimeScale(1);
    child->Destroy();
    h.Frames(60);
    EXPECT_EQ(counted, 100);
    EXPECT_FALSE(Tweens::IsTweening(child));
}

TEST(TweenService, RelativeTweensMoveByTheirEndValueFromWhereTheTargetIs) {
    Stepper s;
    SceneObject image("Image");
    image.SetPosition(Vec3(5, 5, 0));
    s.service.Transform(&image, TweenProperty::Position, Vec4(0, 2, 0, 0), 0.5f)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    s.Run(90);
    // Each loop adds the offset again: 5 + 3 * 2 = 11 after 90 frames, with x untouched.
    EXPECT_EQ(image.Position(), Vec3(5, 11, 0));
    image.SetLocalScale(Vec3(2));
    s.service.Transform(&image, TweenProperty::LocalScale, Vec4(0.4f, 0.4f, 0.4f, 0), 0.2f)
        .SetRelative()
        .SetLoops(2, LoopType::Yoyo);
    s.Run(12);
    EXPECT_NEAR(image.LocalScale().x, 2.4f, 1e-4);
    s.Run(12);
    EXPECT_EQ(image.LocalScale(), Vec3(2));
}
