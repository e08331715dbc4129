/*
 * Provides the number animation and number formatting for UI labels. IncrementScore is a coroutine
 * that reports one value per frame through a callback, using CountValue to interpolate. MakeKmb
 * picks a unit and leaves the rounding and the text to FormatOneDecimal, which works on decimal
 * digits instead of on the binary value.
 */
#include "game/ui/UIUtils.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/Time.h"

namespace Tovik {

namespace {
// The shown value of a count-up step; the difference is taken wide so that no int overflows, and the
// float result is kept inside int range before it is truncated.
int CountValue(int from, int to, float t) {
    const float value = static_cast<float>(from) + static_cast<float>(static_cast<int64_t>(to) - from) * t;
    // INT_MAX has no exact float form and rounds to 2147483648, hence the test against that value;
    // converting a float outside int range would be undefined.
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}
}  // namespace

Engine::Routine UIUtils::IncrementScore(int from, int to, float duration, std::function<void(int)> onUpdate,
                                        std::function<void()> onComplete) {
    float timer = 0;
    // A duration of zero or less skips the loop, so there is no division by zero and only the
    // final value is reported.
    while (timer < duration) {
        if (onUpdate) onUpdate(CountValue(from, to, std::min(1.0f, timer / duration)));
        co_await Engine::NextFrame();
        timer += Engine::Time::DeltaTime();
    }
    // Reported separately because a float cannot hold every int above 16777216, so interpolation
    // alone might miss the target.
    if (onUpdate) onUpdate(to);
    if (onComplete) onComplete();
}

std::string FormatOneDecimal(double value) {
    if (!std::isfinite(value)) return std::to_string(value);
    const bool negative = value < 0;
    // 15 significant digits: d.dddddddddddddde±X
    const std::string text = Engine::Format("%.14e", std::fabs(value));
    std::string digits;
    for (const char* p = text.c_str(); *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    // The exponent places the decimal point: 1.25 is written with exponent 0, so one digit stands
    // before the point and two digits are kept.
    const int exponent = std::atoi(std::strchr(text.c_str(), 'e') + 1);
    // Digits before the point, then keep one after it.
    int intDigits = exponent + 1;
    int keep = intDigits + 1;
    // Below 0.01 even the first significant digit lies past the rounding position, so the result
    // is zero.
    if (keep < 0) {
        digits = "0";
        intDigits = 1;
    } else {
        // The first dropped digit decides: 1.25 keeps "12", sees '5' and becomes "13", giving
        // "1.3". With 0.05 nothing is kept, yet its '5' still rounds up and the result is "0.1".
        const bool roundUp =
            keep < static_cast<int>(digits.size()) && digits[static_cast<size_t>(keep)] >= '5';
        if (keep < static_cast<int>(digits.size())) digits.resize(static_cast<size_t>(keep));
        while (static_cast<int>(digits.size()) < keep) digits.push_back('0');
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<size_t>(i)] == '9') {
                    digits[static_cast<size_t>(i)] = '0';
                } else {
                    ++digits[static_cast<size_t>(i)];
                    break;
                }
            }
            // The carry ran through every kept digit, so the number gains a place: 9.96 goes from
            // "99" to "00" to "100" and prints as "10.0".
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++intDigits;
            }
        }
        if (digits.empty()) digits = "0";
    }
    // Left-pad so that there is at least one digit before the point and exactly one after it.
    while (intDigits < 1) {
        digits.insert(digits.begin(), '0');
        ++intDigits;
    }
    while (static_cast<int>(digits.size()) < intDigits + 1) digits.push_back('0');
    std::string out = digits.substr(0, static_cast<size_t>(intDigits)) + "." +
                      digits.substr(static_cast<size_t>(intDigits), 1);
    // A negative value that rounds to zero loses its sign: -0.04 gives "0.0".
    if (negative && out != "0.0") out.insert(out.begin(), '-');
    return out;
}

std::string UIUtils::MakeKmb(int num) {
    // Negative numbers also leave here, written in full: -5000 gives "-5000".
    if (num < 1000) return std::to_string(num);
    float q;
    const char* suffix;
    if (num <= 999999) {
        q = static_cast<float>(num) / 1000.0f;
        suffix = "K";
    } else {
        const float f = static_cast<float>(num);
        // The comparison is made after the conversion to float, where 999999999 becomes 1000000000
        // and therefore prints as "1.0B".
        if (f < 1000000000.0f) {
            q = f / 1000000.0f;
            suffix = "M";
        } else {
            q = f / 1000000000.0f;
            suffix = "B";
        }
    }
    return FormatOneDecimal(static_cast<double>(q)) + suffix;
}

ZELBO_COMPONENT(UIUtils, "Tovik.UIUtils");

}  // namespace Tovik
