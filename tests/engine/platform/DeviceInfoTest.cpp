/*
 * Checks that a device identifier is a keyed derivation of the machine id, first on fixed strings,
 * then through a machine-id file in a temporary folder. The file path and application key are
 * static settings, so the second test puts both back before it ends.
 */
#include "engine/platform/DeviceInfo.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

using Engine::DeviceInfo;

TEST(DeviceInfo, AppSpecificIdFollowsSystemdDerivation) {
    // Reference computed as systemd's sd_id128_get_machine_app_specific does (HMAC-SHA256, version 4 marks).
    EXPECT_EQ(DeviceInfo::AppSpecificId("0123456789abcdef0123456789abcdef", "5f8298e83b36c520d00f4e0002605e84"),
              "46512ac3949446f6910b147eacd16edd");
    // Letter case, a trailing newline and dashes in the key do not count: both spellings give one
    // id.
    EXPECT_EQ(DeviceInfo::AppSpecificId("0123456789ABCDEF0123456789ABCDEF\n", "5f0c9a3b-e27d-4c61-a8d4-e0b7a91c2f34"),
              "46512ac3949446f6910b147eacd16edd");
    EXPECT_EQ(DeviceInfo::AppSpecificId("short", "5f8298e83b36c520d00f4e0002605e84"), "");
}

TEST(DeviceInfo, UniqueIdentifierIsDerivedNeverTheRawMachineId) {
    TempDir dir;
    const std::string machine = "00112233445566778899aabbccddeeff";
    std::ofstream(dir.path / "machine-id") << machine << "\n";
    DeviceInfo::SetMachineIdFile(dir.path / "machine-id");
    const std::string id = DeviceInfo::UniqueIdentifier();
    EXPECT_EQ(id, DeviceInfo::AppSpecificId(machine, DeviceInfo::ApplicationKey()));
    EXPECT_NE(id, machine);
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(), id);
    const std::string key = DeviceInfo::ApplicationKey();
    // A new key takes effect on the next call, and the same machine then gets another id.
    DeviceInfo::SetApplicationKey("ffffffffffffffffffffffffffffffff");
    EXPECT_NE(DeviceInfo::UniqueIdentifier(), id);
    DeviceInfo::SetApplicationKey(key);
    DeviceInfo::SetMachineIdFile("/etc/machine-id");
    EXPECT_GT(DeviceInfo::SystemMemoryMegabytes(), 0);
    EXPECT_STREQ(DeviceInfo::TypeName(DeviceInfo::Type()), "Desktop");
}
