/*
 * Gives an id type's name; anything but CloudBasedId yields DeviceUniqueIdentifier.
 */
#include "framework/CustomUserIdType.h"

namespace Norvane::Framework {

const char* ToString(CustomUserIdType type) {
    return type == CustomUserIdType::CloudBasedId ? "CloudBasedId" : "DeviceUniqueIdentifier";
}

}  // namespace Norvane::Framework
