#pragma once
// Installers fill a container and declare signals: scene components of a scene, or records for the
// project-wide container.
#include "engine/core/SceneComponent.h"

namespace Engine {

class DependencyContainer;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DependencyContainer& container) = 0;
};

/// An installer that sits in a scene; the scene's container runs it before anything is injected.
class SceneInstaller : public SceneComponent, public Installer {};

}  // namespace Engine

#include <functional>
#include <string>

#include "engine/core/TypeRegistry.h"

namespace Engine {

/// Installers kept as configuration records (the project-wide container's installers).
class InstallerRecords {
public:
    using Cast = std::function<Installer*(void*)>;
    static void Add(const std::string& name, Cast cast);
    /// The installer inside a loaded record of the named type, or nullptr.
    static Installer* AsInstaller(const std::string& typeName, void* record);
};

template <class T>
bool RegisterInstallerRecord(const char* name) {
    RegisterPlainType<T>(name);
    InstallerRecords::Add(name, [](void* p) -> Installer* { return static_cast<Installer*>(static_cast<T*>(p)); });
    return true;
}

}  // namespace Engine

#define ZELBO_INSTALLER_RECORD(T, NAME) \
    [[maybe_unused]] static const bool ZELBO_CONCAT(zelboRegistrar, __COUNTER__) = ::Engine::RegisterInstallerRecord<T>(NAME)
