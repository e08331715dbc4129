/*
 * Maps a type name to a cast that finds the Installer inside an untyped record;
 * RegisterInstallerRecord fills the map.
 */
#include "engine/di/Installer.h"

#include <map>

namespace Engine {
namespace {
std::map<std::string, InstallerRecords::Cast>& Casts() {
    // Built on first use, so registrars that run during static initialisation find it ready.
    static std::map<std::string, InstallerRecords::Cast> m;
    return m;
}
}  // namespace

void InstallerRecords::Add(const std::string& name, Cast cast) { Casts()[name] = std::move(cast); }

Installer* InstallerRecords::AsInstaller(const std::string& typeName, void* record) {
    auto it = Casts().find(typeName);
    return it == Casts().end() ? nullptr : it->second(record);
}

}  // namespace Engine
