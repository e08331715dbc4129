#pragma once
// Memory in blocks of whole large pages (2 MiB, aligned, offered to the system for large pages where it
// has them): a step's passes over the records of a few thousand bodies then need a few address
// translations instead of one per 4 KiB. Without large pages the memory works the same.
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace Engine::PhysicsDetail {

inline constexpr size_t kLargePage = size_t(2) << 20;

/// `bytes` rounded up to whole large pages; release with std::free.
inline void* AllocateLargePages(size_t bytes) {
    const size_t size = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* memory = std::aligned_alloc(kLargePage, size);
    if (!memory) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    madvise(memory, size, MADV_HUGEPAGE);
#endif
    return memory;
}

/// For the vectors of per-body records: an array of at least a quarter of a large page takes whole large
/// pages, a smaller one comes from the heap as usual.
template <class T>
struct LargePageAllocator {
    using value_type = T;
    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) {}

    static bool Large(size_t n) { return n * sizeof(T) >= kLargePage / 4; }
    T* allocate(size_t n) {
        if (Large(n)) return static_cast<T*>(AllocateLargePages(n * sizeof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n) {
        if (Large(n))
            std::free(p);
        else
            std::allocator<T>().deallocate(p, n);
    }
    template <class U>
    bool operator==(const LargePageAllocator<U>&) const {
        return true;
    }
};

}  // namespace Engine::PhysicsDetail
