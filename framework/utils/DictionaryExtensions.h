#pragma once
// Text forms of parameter maps.
#include <string>
#include <utility>
#include <vector>

#include "framework/analytics/ParameterMap.h"

namespace Norvane::Framework::Utils {

/// Keys to text values, in the map's order.
using StringValuedMap = std::vector<std::pair<std::string, std::string>>;

/// Text forms of parameter values.
class DictionaryExtensions {
public:
    /// Same keys and order; integers in decimal, 32-bit floats with up to 7 significant digits, 64-bit
    /// floats with up to 15, booleans "True"/"False", strings as they are, no value as "".
    static StringValuedMap ToStringValuedDictionary(const Analytics::ParameterMap& map);
    static std::string ToText(const Analytics::ParameterValue& value);
};

}  // namespace Norvane::Framework::Utils
