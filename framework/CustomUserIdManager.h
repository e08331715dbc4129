#pragma once
// The per-installation user id: the SHA-256 hash of the device's unique identifier, kept in the save file.
#include <functional>
#include <string>

#include "framework/CustomUserIdType.h"
#include "framework/ICustomUserIdManager.h"
#include "framework/ISaveSystem.h"

namespace Norvane::Framework {

/// Reads "customUserId" or derives it, tells the callback (before storing it) and stores it.
class CustomUserIdManager : public ICustomUserIdManager {
public:
    using Callback = std::function<void(const std::string&, CustomUserIdType)>;
    using DeviceIdSource = std::function<std::string()>;

    CustomUserIdManager(ISaveSystem& saveSystem, Callback customUserIdGeneratedCallback,
                        DeviceIdSource deviceId = DefaultDeviceId);

    void GenerateCustomUserId() override;

    static constexpr const char* customUserIdKey = "customUserId";
    /// The platform's device unique identifier.
    static std::string DefaultDeviceId();

private:
    ISaveSystem& _saveSystem;
    Callback _customUserIdGeneratedCallback;
    DeviceIdSource deviceId_;
    bool idCreated = false;
};

}  // namespace Norvane::Framework
