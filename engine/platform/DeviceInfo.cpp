/*
 * Answers questions about the device from system files and calls, and derives the stable
 * identifier. UniqueIdentifier takes a machine id from the system or the data folder, mixes it
 * with the application key through AppSpecificId and caches the result in a shared state. Both
 * setters clear that cache, so a change takes effect on the next request.
 */
#include "engine/platform/DeviceInfo.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileIO.h"

namespace Engine {
namespace {

// The game's application id for deriving its device id; like a systemd app id it is public.
constexpr const char* kDefaultApplicationKey = "5f0c9a3be27d4c61a8d4e0b7a91c2f34";

struct DeviceState {
    std::string applicationKey = kDefaultApplicationKey;
    std::filesystem::path machineIdFile = "/etc/machine-id";
    std::string uniqueId;
};

DeviceState& Device() {
    static DeviceState state;
    return state;
}

// Turns 32 hex digits into 16 bytes, two digits a byte: "7f" gives 127. Whitespace and hyphens are
// skipped, so an id in UUID form is accepted too; any other character or a different digit count
// gives nullopt.
std::optional<std::array<unsigned char, 16>> ParseId(const std::string& hex) {
    std::string digits;
    for (char c : hex) {
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += static_cast<char>(std::tolower(c));
        else if (!std::isspace(static_cast<unsigned char>(c)) && c != '-') return std::nullopt;
    }
    if (digits.size() != 32) return std::nullopt;
    std::array<unsigned char, 16> bytes{};
    for (size_t i = 0; i < 16; ++i) bytes[i] = static_cast<unsigned char>(std::stoi(digits.substr(2 * i, 2), nullptr, 16));
    return bytes;
}

// Writes the high four bits first, so 0xA3 becomes "a3".
std::string Hex(const unsigned char* bytes, size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::string FirstLine(const std::filesystem::path& path) {
    const auto content = ReadWholeFile(path);
    if (!content) return {};
    // Without a newline, find gives npos and substr takes the whole text. Trailing whitespace,
    // such as a carriage return, is trimmed next.
    std::string line = content->substr(0, content->find('\n'));
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

// The machine id, or (where the system has none) a random id kept in the data folder.
std::string MachineId() {
    // A file counts only if its first line parses as an id, so a missing, empty or malformed one
    // falls through to the next source.
    for (const auto& path : {Device().machineIdFile, std::filesystem::path("/var/lib/dbus/machine-id")}) {
        if (std::string id = FirstLine(path); ParseId(id)) return id;
    }
    const auto kept = DataFolder::Path() / "machine-id";
    // An id written by an earlier start is reused here; without this the identifier would change
    // each time.
    if (std::string id = FirstLine(kept); ParseId(id)) return id;
    std::random_device rd;
    unsigned char bytes[16];
    for (auto& b : bytes) b = static_cast<unsigned char>(rd());
    const std::string id = Hex(bytes, 16);
    if (WriteFileAtomically(kept, id + "\n")) {
        DataFolder::Persist();
    } else {
        // The new id is still returned and serves this run, since UniqueIdentifier caches what is
        // derived from it.
        Log::Warning("Device id will change with the next start");
    }
    return id;
}

}  // namespace

std::string DeviceInfo::AppSpecificId(const std::string& machineIdHex, const std::string& appKeyHex) {
    const auto machine = ParseId(machineIdHex);
    const auto app = ParseId(appKeyHex);
    if (!machine || !app) return {};
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    // The machine id is the key and the application key the message, so the result does not reveal
    // the machine id. The hash has 32 bytes, of which the first 16 are kept.
    HMAC(EVP_sha256(), machine->data(), static_cast<int>(machine->size()), app->data(), app->size(), mac, &len);
    // Replaces the high four bits only: 0xC7 becomes 0x47.
    mac[6] = static_cast<unsigned char>((mac[6] & 0x0F) | 0x40);  // UUID version 4
    // Replaces the top two bits only: 0xFF becomes 0xBF.
    mac[8] = static_cast<unsigned char>((mac[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Hex(mac, 16);
}

std::string DeviceInfo::UniqueIdentifier() {
    DeviceState& s = Device();
    // Empty means not derived yet. MachineId and SetApplicationKey let through only ids that
    // parse, so the derived value is not empty.
    if (s.uniqueId.empty()) s.uniqueId = AppSpecificId(MachineId(), s.applicationKey);
    return s.uniqueId;
}

void DeviceInfo::SetApplicationKey(const std::string& hexKey) {
    // A rejected key leaves the cached identifier valid as well.
    if (!ParseId(hexKey)) {
        Log::Warning("Application key must be 32 hex digits; keeping the current one");
        return;
    }
    Device().applicationKey = hexKey;
    Device().uniqueId.clear();
}

const std::string& DeviceInfo::ApplicationKey() { return Device().applicationKey; }

void DeviceInfo::SetMachineIdFile(const std::filesystem::path& path) {
    Device().machineIdFile = path;
    // The path is not checked here; if it holds no usable id, MachineId moves on to its other
    // sources.
    Device().uniqueId.clear();
}

std::string DeviceInfo::OperatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    std::string pretty;
    if (const auto os = ReadWholeFile("/etc/os-release")) {
        const auto at = os->find("PRETTY_NAME=\"");
        // 13 is the length of PRETTY_NAME=" including the quote. For PRETTY_NAME="Debian" at
        // offset 0 the closing quote is at 19, so 19 - 13 = 6 characters are taken.
        if (at != std::string::npos) pretty = os->substr(at + 13, os->find('"', at + 13) - at - 13);
    }
    return std::string(u.sysname) + " " + u.release + (pretty.empty() ? "" : " / " + pretty);
}

std::string DeviceInfo::Model() {
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    return product.empty() ? "PC" : product;
}

DeviceType DeviceInfo::Type() {
#ifdef __ANDROID__
    return DeviceType::Handheld;
#else
    return DeviceType::Desktop;
#endif
}

const char* DeviceInfo::TypeName(DeviceType type) {
    switch (type) {
        case DeviceType::Handheld: return "Handheld";
        case DeviceType::Console: return "Console";
        case DeviceType::Desktop: return "Desktop";
        case DeviceType::Unknown: break;
    }
    return "Unknown";
}

std::string DeviceInfo::Name() {
    char host[256] = {};
    // The last byte is withheld from gethostname and stays zero, so a name cut to fit still ends
    // properly.
    if (gethostname(host, sizeof host - 1) != 0) return "unknown";
    return host;
}

long DeviceInfo::SystemMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Multiplied as long long because the byte count can exceed a 32-bit long: 2097152 pages of
    // 4096 bytes give 8192.
    return static_cast<long>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace Engine
