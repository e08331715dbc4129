/*
 * Turns typed analytics parameters into text by visiting the variant, one overload per value type.
 */
#include "framework/utils/DictionaryExtensions.h"

#include "engine/core/Format.h"

namespace Norvane::Framework::Utils {
namespace {
// %G drops trailing zeros and uses an exponent for large values: 1e8 with 7 digits gives "1E+08".
std::string General(double value, int digits) {
    return Engine::Format("%.*G", digits, value);
}

struct TextOf {
    std::string operator()(const Analytics::EmptyValue&) const { return ""; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(int32_t i) const { return std::to_string(i); }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    // Seven digits hide float noise: 0.1f prints "0.1", where 15 would print "0.100000001490116".
    std::string operator()(float f) const { return General(f, 7); }
    std::string operator()(double d) const { return General(d, 15); }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
};
}  // namespace

std::string DictionaryExtensions::ToText(const Analytics::ParameterValue& value) { return std::visit(TextOf{}, value); }

// Keeps the map's iteration order; empty values stay as entries with empty text.
StringValuedMap DictionaryExtensions::ToStringValuedDictionary(const Analytics::ParameterMap& map) {
    StringValuedMap out;
    out.reserve(map.Count());
    for (const auto& [key, value] : map) out.emplace_back(key, ToText(value));
    return out;
}

}  // namespace Norvane::Framework::Utils
