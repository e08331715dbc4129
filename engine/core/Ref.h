#pragma once
// Weak handles to scene objects and components: a handle kept across frames reads as empty once its
// target is destroyed, so that a destroyed object is never touched.
#include <memory>
#include <type_traits>

namespace Engine {

/// Shared between an object (or component) and every handle to it; cleared when the target is destroyed.
struct LifeToken {
    bool alive = true;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// Takes a live target; any class with `LifeHandle()` (objects and components) can be referenced.
    Ref(T* target) {
        if (target) {
            ptr_ = target;
            life_ = target->LifeHandle();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.RawUnchecked()), life_(other.Life()) {}

    /// The target, or nullptr once it is destroyed.
    T* Get() const { return (ptr_ && life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    T* RawUnchecked() const { return ptr_; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

/// Downcast of a handle; empty when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& r) {
    return Ref<U>(dynamic_cast<U*>(r.Get()));
}

}  // namespace Engine
