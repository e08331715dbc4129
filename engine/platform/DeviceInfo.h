#pragma once
// Information about the device the game runs on: a stable unique identifier, operating system, model,
// type, user-visible name and memory.
#include <filesystem>
#include <string>

namespace Engine {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

/// Device facts for analytics and diagnostic reports.
class DeviceInfo {
public:
    /// A stable id for this device and application: on desktop an app-specific id derived from the
    /// machine id (never the machine id itself), 32 lowercase hex digits. Cached after the first call.
    static std::string UniqueIdentifier();
    static std::string OperatingSystem();
    static std::string Model();
    static DeviceType Type();
    static const char* TypeName(DeviceType type);
    static std::string Name();
    static long SystemMemoryMegabytes();

    /// The application key (32 hex digits) the unique identifier is derived with; a setting, not a
    /// secret. Changing it changes the identifier; it resets the cached one.
    static void SetApplicationKey(const std::string& hexKey);
    static const std::string& ApplicationKey();
    /// Reads the machine id from this file instead of /etc/machine-id (tests, containers).
    static void SetMachineIdFile(const std::filesystem::path& path);

    /// systemd's app-specific id: HMAC-SHA256 keyed with the machine id over the application key, first
    /// 16 bytes, marked as a version 4 UUID. Both ids are 32 hex digits; empty when either is malformed.
    static std::string AppSpecificId(const std::string& machineIdHex, const std::string& appKeyHex);
};

}  // namespace Engine
