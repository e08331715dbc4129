/*
 * Holds the version and identifier strings in one process-wide record, with defaults that stand
 * until Set replaces them.
 */
#include "engine/platform/ApplicationInfo.h"

namespace Engine {
namespace {
struct Info {
    std::string version = "1.0.0";
    std::string identifier = "com.norvane.zelbo";
};
Info& State() {
    static Info info;
    return info;
}
}  // namespace

const std::string& ApplicationInfo::Version() { return State().version; }
const std::string& ApplicationInfo::Identifier() { return State().identifier; }
// Assigns into the same strings, so references handed out earlier show the new values.
void ApplicationInfo::Set(std::string version, std::string identifier) {
    State().version = std::move(version);
    State().identifier = std::move(identifier);
}

}  // namespace Engine
