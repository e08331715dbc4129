#pragma once
// String helpers of the framework.
#include <string>
#include <string_view>

namespace Norvane::Framework::Utils {

/// String operations.
class StringUtils {
public:
    /// The SHA-256 digest of the UTF-8 bytes of `value` as 64 lowercase hex digits.
    static std::string sha256_hash(std::string_view value);
};

}  // namespace Norvane::Framework::Utils
