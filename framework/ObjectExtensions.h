#pragma once
// Type tests and copies on objects: the C++ forms of "is a", "as", "has value" and deep copy.
#include <memory>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

/// IsA/IsNotA/As test the dynamic type behind a pointer (a static test for non-polymorphic types);
/// HasValue tests a pointer or optional for emptiness; Clone makes a deep copy by serialising the item
/// to JSON and reading it back (members without serialisation are not copied).
class ObjectExtensions {
public:
    template <typename T, typename U>
    static bool IsA(const U* obj) {
        if (obj == nullptr) return false;
        if constexpr (std::is_polymorphic_v<U>) {
            return dynamic_cast<const T*>(obj) != nullptr;
        } else {
            return std::is_convertible_v<const U*, const T*>;
        }
    }

    template <typename T, typename U>
    static bool IsNotA(const U* obj) {
        return !IsA<T>(obj);
    }

    /// `obj` viewed as a `T`, or nullptr when it is not one.
    template <typename T, typename U>
    static T* As(U* obj) {
        if constexpr (std::is_polymorphic_v<U>) {
            return dynamic_cast<T*>(obj);
        } else if constexpr (std::is_convertible_v<U*, T*>) {
            return obj;
        } else {
            return nullptr;
        }
    }

    template <typename U>
    static bool HasValue(const U* obj) {
        return obj != nullptr;
    }
    template <typename U>
    static bool HasValue(const std::shared_ptr<U>& obj) {
        return obj != nullptr;
    }
    template <typename U>
    static bool HasValue(const std::optional<U>& obj) {
        return obj.has_value();
    }

    /// A deep copy through the item's serialised form; empty for an empty item.
    template <typename T>
    static std::optional<T> Clone(const T* item) {
        if (item == nullptr) return std::nullopt;
        return nlohmann::json::parse(nlohmann::json(*item).dump()).template get<T>();
    }
};
