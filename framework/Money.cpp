#include "framework/Money.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Format.h"

Money::Money(double amount) {
    // Round the decimal text of the amount, not its binary value, so 2.675 becomes 2.68 as a decimal would.
    const double scaled = std::strtod(Engine::Format("%.15g", amount).c_str(), nullptr) * 100.0;
    double whole = std::floor(scaled);
    const double rest = scaled - whole;
    if (rest > 0.5 + 1e-9 || (std::fabs(rest - 0.5) <= 1e-9 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    Value = whole / 100.0;
}
