#pragma once
// The application's version string and package identifier.
#include <string>

namespace Engine {

/// Build facts of the running application; the runner may override them at start-up.
class ApplicationInfo {
public:
    static const std::string& Version();
    static const std::string& Identifier();
    static void Set(std::string version, std::string identifier);
};

}  // namespace Engine
