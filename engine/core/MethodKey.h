#pragma once
// A member-function pointer (or a function pointer) kept as plain bytes, so that handlers of different
// classes and signatures can be stored side by side and found again by receiver and method.
#include <cstring>
#include <type_traits>

namespace Engine {

class MethodKey {
public:
    MethodKey() = default;

    template <class M>
    static MethodKey Of(M method) {
        static_assert(std::is_member_function_pointer_v<M> || std::is_pointer_v<M>);
        static_assert(sizeof(M) <= kSize);
        MethodKey key;
        std::memcpy(key.bytes_, &method, sizeof(M));
        return key;
    }
    /// The pointer this key was made from; M must be the type it was made with.
    template <class M>
    M As() const {
        M method;
        std::memcpy(&method, bytes_, sizeof(M));
        return method;
    }

    bool operator==(const MethodKey& other) const { return std::memcmp(bytes_, other.bytes_, kSize) == 0; }

private:
    static constexpr size_t kSize = 2 * sizeof(void*);
    unsigned char bytes_[kSize] = {};
};

}  // namespace Engine
