/*
 * Settles on one user id, taking the saved one if it is usable and otherwise hashing the device
 * id, then reports and saves it. idCreated limits this to one successful run per manager; it is
 * set last, so an exception on the way leaves the next call free to try again.
 */
#include "framework/CustomUserIdManager.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "framework/utils/StringUtils.h"

namespace Norvane::Framework {

CustomUserIdManager::CustomUserIdManager(ISaveSystem& saveSystem, Callback customUserIdGeneratedCallback,
                                         DeviceIdSource deviceId)
    : _saveSystem(saveSystem),
      _customUserIdGeneratedCallback(std::move(customUserIdGeneratedCallback)),
      deviceId_(std::move(deviceId)) {}

std::string CustomUserIdManager::DefaultDeviceId() { return Engine::DeviceInfo::UniqueIdentifier(); }

void CustomUserIdManager::GenerateCustomUserId() {
    if (idCreated) return;
    const bool stored = _saveSystem.HasKey(customUserIdKey);
    // A missing, unreadable or empty stored value all end up as an empty string, which leads to
    // derivation.
    std::string id = stored ? _saveSystem.TryGetValue<std::string>(customUserIdKey).value_or("") : "";
    if (id.empty()) {
        // An unreadable stored id would leave every analytics service with an empty id for ever.
        if (stored)
            Engine::Log::Warning(
                "Save file: \"customUserId\" cannot be read; derived again from the device id");
        id = Utils::StringUtils::sha256_hash(deviceId_());
    }
    if (_customUserIdGeneratedCallback)
        _customUserIdGeneratedCallback(id, CustomUserIdType::DeviceUniqueIdentifier);
    // For an id that was read from the save this writes the same value back.
    _saveSystem.SetValue(customUserIdKey, id);
    idCreated = true;
}

}  // namespace Norvane::Framework
