#pragma once
// Storage for many objects of one type, kept close together: slots come in blocks, and a new object takes
// the free slot with the lowest number, so that objects made one after another lie one after another in
// memory, also after others were freed. Bullet's passes over every body of a step then read memory in
// order instead of jumping about the heap. A block is one large page (see LargePages).
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <queue>
#include <utility>
#include <vector>

#include "engine/physics/detail/LargePages.h"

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

public:
    /// Slots in one block: objects made one after another lie side by side within a block.
    static constexpr size_t kPerBlock = kLargePage / sizeof(Slot);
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
        blocks_.emplace_back(static_cast<Slot*>(AllocateLargePages(kLargePage)));
        for (size_t i = 0; i < kPerBlock; ++i) free_.push(first + i);
    }

    std::vector<std::unique_ptr<Slot, FreeBlock>> blocks_;
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> free_;  // lowest first
};

}  // namespace Engine::PhysicsDetail
