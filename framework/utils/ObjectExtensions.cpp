/*
 * Reads one kind of value out of a parameter variant without throwing. Each test accepts only its
 * own kinds, so an integer is no float and a bool is no integer. On a mismatch the result is still
 * overwritten, with zero, empty or false, and only the return value tells that apart from a stored
 * zero.
 */
#include "framework/utils/ObjectExtensions.h"

#include <cstdint>

namespace Norvane::Framework::Utils {

bool ObjectExtensions::TryGetIntValue(const Analytics::ParameterValue& value, int& result) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        result = *i;
        return true;
    }
    if (const auto* l = std::get_if<int64_t>(&value)) {
        // There is no range check: 4294967297 (2^32 + 1) comes out as 1.
        result = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(*l)));
        return true;
    }
    result = 0;
    return false;
}

bool ObjectExtensions::TryGetFloatValue(const Analytics::ParameterValue& value, float& result) {
    if (const auto* f = std::get_if<float>(&value)) {
        result = *f;
        return true;
    }
    if (const auto* d = std::get_if<double>(&value)) {
        result = static_cast<float>(*d);
        return true;
    }
    result = 0.0f;
    return false;
}

bool ObjectExtensions::TryGetStringValue(const Analytics::ParameterValue& value, std::string& result) {
    if (const auto* s = std::get_if<std::string>(&value)) {
        result = *s;
        return true;
    }
    result.clear();
    return false;
}

bool ObjectExtensions::TryGetBooleanValue(const Analytics::ParameterValue& value, bool& result) {
    if (const auto* b = std::get_if<bool>(&value)) {
        result = *b;
        return true;
    }
    result = false;
    return false;
}

}  // namespace Norvane::Framework::Utils
