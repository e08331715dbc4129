#include "framework/Money.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

Money::Money(double amount) {
    // Round the decimal text of the amount, not its binary value, so 2.675 becomes 2.68 as a decimal would.
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", amount);
    const double scaled = std::strtod(text, nullptr) * 100.0;
    double whole = std::floor(scaled);
    const double rest = scaled - whole;
    if (rest > 0.5 + 1e-9 || (std::fabs(rest - 0.5) <= 1e-9 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    Value = whole / 100.0;
}
