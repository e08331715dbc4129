#pragma once
// Kind tests on analytics parameter values.
#include <string>

#include "framework/analytics/ParameterMap.h"

namespace Norvane::Framework::Utils {

/// Each test answers whether the value is of its kind and writes the value (or the kind's empty value).
class ObjectExtensions {
public:
    /// 32- or 64-bit integer; a 64-bit value keeps its low 32 bits.
    static bool TryGetIntValue(const Analytics::ParameterValue& value, int& result);
    /// 32- or 64-bit float, as a 32-bit float.
    static bool TryGetFloatValue(const Analytics::ParameterValue& value, float& result);
    static bool TryGetStringValue(const Analytics::ParameterValue& value, std::string& result);
    static bool TryGetBooleanValue(const Analytics::ParameterValue& value, bool& result);
};

}  // namespace Norvane::Framework::Utils
