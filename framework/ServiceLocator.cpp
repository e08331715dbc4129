/*
 * Owns the storage behind the locator: the map that the header's templates fill and search, and a
 * list of objects held only to keep them alive. Both are built on first use, so a call made during
 * static initialization finds them ready. The locator object has no state of its own.
 */
#include "framework/ServiceLocator.h"

namespace Norvane::Framework {

std::unordered_map<std::type_index, std::shared_ptr<void>>& ServiceLocator::RegisteredServices() {
    // Never destroyed: registered services live until the process ends.
    static auto* services = new std::unordered_map<std::type_index, std::shared_ptr<void>>();
    return *services;
}

std::vector<std::shared_ptr<void>>& ServiceLocator::IndestructibleInstances() {
    static auto* instances = new std::vector<std::shared_ptr<void>>();
    return *instances;
}

ServiceLocator& ServiceLocator::Instance() {
    static ServiceLocator instance;
    return instance;
}

void ServiceLocator::AddToIndestructible(std::shared_ptr<void> obj) {
    auto& kept = IndestructibleInstances();
    // Identity is the raw address, so two pointers to one object count once, whatever type they
    // were converted from.
    if (std::none_of(kept.begin(), kept.end(), [&](const auto& p) { return p.get() == obj.get(); })) {
        kept.push_back(std::move(obj));
    }
}

void ServiceLocator::RemoveFromNonDestroyable(const void* obj) {
    auto& kept = IndestructibleInstances();
    kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const auto& p) { return p.get() == obj; }), kept.end());
}

void ServiceLocator::ClearAllForTests() {
    RegisteredServices().clear();
    IndestructibleInstances().clear();
}

size_t ServiceLocator::IndestructibleCount() const { return IndestructibleInstances().size(); }

}  // namespace Norvane::Framework
