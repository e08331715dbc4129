#pragma once
// Casts from SceneComponent to a component class or interface, answered from a table per wanted type
// indexed by the component's concrete class: the first query of a (concrete class, wanted type) pair
// runs dynamic_cast once and keeps the pointer offset, every later one is an index and an addition.
// This keeps GetComponent and its relatives free of the type-name compares dynamic_cast makes.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class SceneComponent;

namespace detail {
/// A small dense number for a concrete class (the same for every object of that class).
uint32_t ClassIndexOf(const std::type_info& type);

inline constexpr std::ptrdiff_t kCastUnknown = PTRDIFF_MAX;
inline constexpr std::ptrdiff_t kCastNone = PTRDIFF_MIN;
}  // namespace detail

/// `c` as a T (its class, a base or an interface of it), or nullptr.
template <class T, class C>
T* ComponentCast(C* c);

}  // namespace Engine

namespace Engine {

template <class T, class C>
T* ComponentCast(C* c) {
    static_assert(std::is_base_of_v<SceneComponent, C>);
    if constexpr (std::is_base_of_v<T, C>) {
        return c;
    } else {
        if (!c) return nullptr;
        // Per thread, so lookups need no lock; each table is as long as the number of classes seen.
        thread_local std::vector<std::ptrdiff_t> offsets;
        const uint32_t index = c->ClassIndex();
        if (index >= offsets.size()) offsets.resize(index + 1, detail::kCastUnknown);
        std::ptrdiff_t& offset = offsets[index];
        auto* base = reinterpret_cast<std::byte*>(const_cast<std::remove_const_t<C>*>(c));
        if (offset == detail::kCastUnknown) {
            T* t = dynamic_cast<T*>(const_cast<std::remove_const_t<C>*>(c));
            offset = t ? reinterpret_cast<std::byte*>(t) - base : detail::kCastNone;
        }
        return offset == detail::kCastNone ? nullptr : reinterpret_cast<T*>(base + offset);
    }
}

}  // namespace Engine
