/*
 * Holds the process's tables of registered classes: components and plain types by name, plus a
 * type-to-name map that both kinds of registration fill. Registering a name again replaces its
 * entry.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

namespace Engine {
namespace {
struct Tables {
    std::map<std::string, ComponentType, std::less<>> components;
    std::map<std::string, PlainType, std::less<>> plain;
    std::map<std::type_index, std::string> names;
};
// Built on first use, so registrars that run during static initialisation find the tables ready
// whatever the order of source files.
Tables& T() {
    static Tables t;
    return t;
}
}  // namespace

void TypeRegistry::AddComponent(ComponentType type) {
    T().names[type.info->type] = type.name;
    // The key is read before the assignment empties `type`, since std::move is only a cast.
    T().components[type.name] = std::move(type);
}

void TypeRegistry::AddPlain(PlainType type) {
    T().names[type.info->type] = type.name;
    T().plain[type.name] = std::move(type);
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) {
    auto it = T().components.find(name);
    return it == T().components.end() ? nullptr : &it->second;
}

const PlainType* TypeRegistry::FindPlain(std::string_view name) {
    auto it = T().plain.find(name);
    return it == T().plain.end() ? nullptr : &it->second;
}

const PlainType* TypeRegistry::FindPlain(std::type_index type) {
    // The table is keyed by name, so a lookup by type scans it.
    for (const auto& [n, p] : T().plain)
        if (p.info->type == type) return &p;
    return nullptr;
}

std::string TypeRegistry::NameOf(std::type_index type) {
    auto it = T().names.find(type);
    if (it != T().names.end()) return it->second;
    // Never a mangled name in a message: the readable C++ name of an unregistered type.
    int status = 0;
    // The demangler allocates with malloc, so its result is released with free.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

std::vector<std::string> TypeRegistry::ComponentNames() {
    std::vector<std::string> out;
    for (const auto& [n, c] : T().components) out.push_back(n);
    return out;
}

}  // namespace Engine
