/*
 * Compares the engine's easing curves with reference formulas in double precision, then checks the
 * ends of every named curve. Each reference takes time, begin, change and duration, while the
 * engine takes a fraction from 0 to 1, so the first test runs the references over a real range and
 * scales the result back. The first test covers a chosen set of curves inside the range; the
 * second goes through the whole name list at 0 and 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/tween/Ease.h"

using Engine::Ease;

namespace {
// Robert Penner's original forms (time, begin, change, duration), written out independently of the
// engine's normalised forms.
constexpr double kPi = 3.14159265358979323846;

// Four parabolas with the same steepness, 7.5625 = 2.75 squared, so the first reaches 1 at t = 1 /
// 2.75. The later ones are shifted to their own middle and bottom out at 0.75, 0.9375 and
// 0.984375. The first condition also turns t into a fraction of d, which the later branches depend
// on.
double PennerOutBounce(double t, double b, double c, double d) {
    if ((t /= d) < (1 / 2.75)) return c * (7.5625 * t * t) + b;
    if (t < (2 / 2.75)) {
        t -= 1.5 / 2.75;
        return c * (7.5625 * t * t + .75) + b;
    }
    if (t < (2.5 / 2.75)) {
        t -= 2.25 / 2.75;
        return c * (7.5625 * t * t + .9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + .984375) + b;
}
// The out-bounce played backwards and turned upside down. The inner call begins at 0, so that b is
// added just once.
double PennerInBounce(double t, double b, double c, double d) {
    return c - PennerOutBounce(d - t, 0, c, d) + b;
}
// t runs from -1 to 0 here. The constant s sets how far the curve shoots past its target, about 10
// percent.
double PennerOutBack(double t, double b, double c, double d) {
    const double s = 1.70158;
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}
// Dividing by half the duration makes t run from 0 to 2: below 1 is the first half, and t - 2
// mirrors it for the second. The other in-out forms split the same way.
double PennerInOutBack(double t, double b, double c, double d) {
    double s = 1.70158 * 1.525;
    if ((t /= d / 2) < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}
// Holds for t up to d; beyond that the square root would be of a negative number.
double PennerInCirc(double t, double b, double c, double d) {
    t /= d;
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}
double PennerOutQuad(double t, double b, double c, double d) {
    t /= d;
    return -c * t * (t - 2) + b;
}
double PennerInOutCubic(double t, double b, double c, double d) {
    if ((t /= d / 2) < 1) return c / 2 * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}
double PennerInOutSine(double t, double b, double c, double d) {
    return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}
// The power gives 2^-10, about 0.001, at the start, so zero needs its own case to begin exactly at
// b.
double PennerInExpo(double t, double b, double c, double d) {
    return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
}
// Both ends are returned directly to be exact. In between, s is a quarter of the period p, so the
// sine starts at -1 and cancels c, which makes the curve leave from b.
double PennerOutElastic(double t, double b, double c, double d) {
    if (t == 0) return b;
    if ((t /= d) == 1) return b + c;
    const double p = d * .3;
    const double s = p / 4;
    return c * std::pow(2, -10 * t) * std::sin((t * d - s) * (2 * kPi) / p) + c + b;
}
double PennerInOutQuint(double t, double b, double c, double d) {
    if ((t /= d / 2) < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

struct Curve {
    Ease ease;
    const char* name;
    std::function<double(double, double, double, double)> penner;
};
}  // namespace

TEST(Ease, MatchesThePennerCurvesAtSamplePoints) {
    const Curve curves[] = {
        {Ease::InBounce, "InBounce", PennerInBounce},
        {Ease::OutBounce, "OutBounce", PennerOutBounce},
        {Ease::OutBack, "OutBack", PennerOutBack},
        {Ease::InOutBack, "InOutBack", PennerInOutBack},
        {Ease::InCirc, "InCirc", PennerInCirc},
        {Ease::OutQuad, "OutQuad", PennerOutQuad},
        {Ease::InOutCubic, "InOutCubic", PennerInOutCubic},
        {Ease::InOutSine, "InOutSine", PennerInOutSine},
        {Ease::InExpo, "InExpo", PennerInExpo},
        {Ease::OutElastic, "OutElastic", PennerOutElastic},
        {Ease::InOutQuint, "InOutQuint", PennerInOutQuint},
    };
    // Penner's forms over a 2-second tween from 3 to 7, mapped back to 0..1.
    for (const Curve& c : curves) {
        // Inner points only; the ends are left to the next test.
        for (double t : {0.1, 0.25, 0.5, 0.75, 0.9}) {
            // For OutQuad at 0.5 the reference gets time 1 of 2 and returns 6, and (6 - 3) / 4 =
            // 0.75 is what the engine must give.
            const double expected = (c.penner(t * 2, 3, 4, 2) - 3) / 4;
            // The tolerance leaves room for the engine working in float.
            EXPECT_NEAR(Engine::EaseValue(c.ease, static_cast<float>(t)), expected, 2e-5)
                << c.name << " at " << t;
        }
    }
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The null pointer only selects the name list of Ease by its type and is not read.
    for (const auto& [ease, name] : EngineEnumNames(static_cast<Ease*>(nullptr))) {
        EXPECT_NEAR(Engine::EaseValue(ease, 0), 0, 1e-5) << name;
        EXPECT_NEAR(Engine::EaseValue(ease, 1), 1, 1e-5) << name;
    }
    // Pins the length of the list, so a curve dropped from it cannot slip past the loop above
    // unnoticed.
    EXPECT_EQ(EngineEnumNames(static_cast<Ease*>(nullptr)).size(), 31u);
}
