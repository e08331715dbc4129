#pragma once
// The process-wide registry of long-lived services, fetched by key type (usually an interface).
#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "framework/utils/TypeName.h"

namespace Norvane::Framework {

/// One service object per key type, held strongly for the whole process. Main thread only.
class ServiceLocator {
public:
    static ServiceLocator& Instance();

    /// Stores `service` under `T`; a second registration under `T` keeps the first and warns.
    template <typename T>
    void RegisterService(std::shared_ptr<T> service) {
        auto& services = RegisteredServices();
        const std::type_index key(typeid(T));
        if (services.count(key) != 0) {
            Engine::Log::Warning("Service of type " + Utils::TypeName<T>() + " already registered!");
            return;
        }
        services.emplace(key, std::static_pointer_cast<void>(std::move(service)));
    }

    /// Sets `service` to the object registered under `T`; warns "not found!" and empties it otherwise.
    template <typename T>
    bool TryGetService(std::shared_ptr<T>& service) {
        auto& services = RegisteredServices();
        const auto it = services.find(std::type_index(typeid(T)));
        if (it == services.end()) {
            Engine::Log::Warning("Service of type " + Utils::TypeName<T>() + " not found!");
            service.reset();
            return false;
        }
        service = std::static_pointer_cast<T>(it->second);
        return true;
    }

    /// Keeps `obj` referenced by the locator (no duplicates).
    void AddToIndestructible(std::shared_ptr<void> obj);
    /// Drops `obj` from the kept objects; nothing happens when it is not there.
    void RemoveFromNonDestroyable(const void* obj);

    size_t IndestructibleCount() const;
    /// Forgets every registration and kept object. Tests only: the running game never unregisters.
    static void ClearAllForTests();

private:
    ServiceLocator() = default;
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& RegisteredServices();
    static std::vector<std::shared_ptr<void>>& IndestructibleInstances();
};

}  // namespace Norvane::Framework
