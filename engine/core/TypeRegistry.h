#pragma once
// Registered types by name: components for scene files, records for resources, signals for reports.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace Engine {

class SceneComponent;

struct ComponentType {
    std::string name;
    TypeInfo* info = nullptr;
    std::function<std::unique_ptr<SceneComponent>()> create;
};

struct PlainType {
    std::string name;
    TypeInfo* info = nullptr;
    /// Creates a default-constructed value (records loaded from files); empty when not constructible.
    std::function<std::shared_ptr<void>()> create;
    /// A record's own check of what its fields must agree on, run after it is read (T::Check() returns
    /// an empty text when the record is sound, else what is wrong); empty when the type has none.
    std::function<std::string(const void*)> check;
};

class TypeRegistry {
public:
    static void AddComponent(ComponentType type);
    static void AddPlain(PlainType type);
    static const ComponentType* FindComponent(std::string_view name);
    static const PlainType* FindPlain(std::string_view name);
    static const PlainType* FindPlain(std::type_index type);
    /// The registered name of a type, or its readable C++ name when it was never registered.
    static std::string NameOf(std::type_index type);
    static std::vector<std::string> ComponentNames();
};

/// The per-frame phases of SceneComponent, as bits of TypeInfo::phases.
enum class ComponentPhase : uint8_t { FixedUpdate, Update, LateUpdate, Count };

/// The description of a component class, with the per-frame phases it overrides: a phase's member
/// pointer names SceneComponent as its class unless T or a base between overrides it.
template <class T>
TypeInfo& ComponentTypeOf() {
    static TypeInfo& info = []() -> TypeInfo& {
        using Plain = void (SceneComponent::*)();
        TypeInfo& i = MutableTypeOf<T>();
        i.phases =
            (std::is_same_v<decltype(&T::FixedUpdate), Plain> ? 0 : 1 << int(ComponentPhase::FixedUpdate)) |
            (std::is_same_v<decltype(&T::Update), Plain> ? 0 : 1 << int(ComponentPhase::Update)) |
            (std::is_same_v<decltype(&T::LateUpdate), Plain> ? 0 : 1 << int(ComponentPhase::LateUpdate));
        return i;
    }();
    return info;
}

template <class T>
bool RegisterComponentType(const char* name) {
    TypeInfo& info = ComponentTypeOf<T>();
    info.name = name;
    TypeRegistry::AddComponent(
        ComponentType{name, &info, [] { return std::unique_ptr<SceneComponent>(new T()); }});
    return true;
}

template <class T>
bool RegisterPlainType(const char* name) {
    TypeInfo& info = MutableTypeOf<T>();
    info.name = name;
    std::function<std::shared_ptr<void>()> create;
    if constexpr (std::is_default_constructible_v<T>)
        create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    std::function<std::string(const void*)> check;
    if constexpr (requires(const T& t) { { t.Check() } -> std::convertible_to<std::string>; })
        check = [](const void* r) { return static_cast<const T*>(r)->Check(); };
    TypeRegistry::AddPlain(PlainType{name, &info, create, check});
    return true;
}

}  // namespace Engine

#define ZELBO_CONCAT_INNER(a, b) a##b
#define ZELBO_CONCAT(a, b) ZELBO_CONCAT_INNER(a, b)

/// Registers a plain class (records, signals, services) under its name.
#define ZELBO_TYPE(T, NAME)                                                        \
    [[maybe_unused]] static const bool ZELBO_CONCAT(zelboRegistrar, __COUNTER__) = \
        ::Engine::RegisterPlainType<T>(NAME)
