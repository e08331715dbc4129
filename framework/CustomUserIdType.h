#pragma once
// Where a user id comes from.
#include <cstdint>

namespace Norvane::Framework {

/// Kind of the analytics user id; this system only produces DeviceUniqueIdentifier.
enum class CustomUserIdType : int32_t { CloudBasedId = 0, DeviceUniqueIdentifier = 1 };

const char* ToString(CustomUserIdType type);

}  // namespace Norvane::Framework
