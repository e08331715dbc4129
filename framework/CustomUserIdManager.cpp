#include "framework/CustomUserIdManager.h"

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
    const std::string id = _saveSystem.HasKey(customUserIdKey) ? _saveSystem.GetValue<std::string>(customUserIdKey)
                                                               : Utils::StringUtils::sha256_hash(deviceId_());
    if (_customUserIdGeneratedCallback) _customUserIdGeneratedCallback(id, CustomUserIdType::DeviceUniqueIdentifier);
    _saveSystem.SetValue(customUserIdKey, id);
    idCreated = true;
}

}  // namespace Norvane::Framework
