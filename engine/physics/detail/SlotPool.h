#pragma once
// Storage for many objects of one type, kept close together: slots come in blocks, and a new object takes
// the free slot with the lowest number, so that objects made one after another lie one after another in
// memory, also after others were freed. Bullet's passes over every body of a step then read memory in
// order instead of jumping about the heap. A block fills one large page where the system offers them:
// a step's passes over a few thousand bodies then stay within a few address translations.
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <queue>
#include <utility>
#include <vector>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace Engine::PhysicsDetail {

template <class T>
class SlotPool {
public:
    SlotPool() = default;
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

private:
    struct alignas(alignof(T) > 16 ? alignof(T) : 16) Slot {
        unsigned char bytes[sizeof(T)];
    };
    static constexpr size_t kBlockBytes = size_t(2) << 20;  // one large page

public:
    /// Slots in one block: objects made one after another lie side by side within a block.
    static constexpr size_t kPerBlock = kBlockBytes / sizeof(Slot);
    static_assert(kPerBlock > 0, "a slot larger than a block");

    template <class... Args>
    T* Make(Args&&... args) {
        if (free_.empty()) Grow();
        const size_t slot = free_.top();
        T* made = ::new (static_cast<void*>(blocks_[slot / kPerBlock].get()[slot % kPerBlock].bytes))
            T(std::forward<Args>(args)...);
        free_.pop();
        return made;
    }

    /// Destroys an object made by this pool and frees its slot.
    void Free(T* object) {
        if (!object) return;
        object->~T();
        const auto* slot = reinterpret_cast<const Slot*>(object);
        for (size_t b = 0; b < blocks_.size(); ++b) {
            const Slot* first = blocks_[b].get();
            if (slot >= first && slot < first + kPerBlock) {
                free_.push(b * kPerBlock + static_cast<size_t>(slot - first));
                return;
            }
        }
    }

private:
    struct FreeBlock {
        void operator()(Slot* block) const { std::free(block); }
    };

    void Grow() {
        const size_t first = blocks_.size() * kPerBlock;
        void* bytes = std::aligned_alloc(kBlockBytes, kBlockBytes);
        if (!bytes) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
        madvise(bytes, kBlockBytes, MADV_HUGEPAGE);  // a hint: without large pages the block works the same
#endif
        blocks_.emplace_back(static_cast<Slot*>(bytes));
        for (size_t i = 0; i < kPerBlock; ++i) free_.push(first + i);
    }

    std::vector<std::unique_ptr<Slot, FreeBlock>> blocks_;
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> free_;  // lowest first
};

}  // namespace Engine::PhysicsDetail
