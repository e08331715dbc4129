#pragma once
// Storage for many objects of one type, kept close together: slots come in blocks, and a new object takes
// the free slot with the lowest number, so that objects made one after another lie one after another in
// memory, also after others were freed. Bullet's passes over every body of a step then read memory in
// order instead of jumping about the heap.
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <queue>
#include <utility>
#include <vector>

namespace Engine::PhysicsDetail {

template <class T>
class SlotPool {
public:
    SlotPool() = default;
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    template <class... Args>
    T* Make(Args&&... args) {
        if (free_.empty()) Grow();
        const size_t slot = free_.top();
        T* made = ::new (static_cast<void*>(blocks_[slot / kBlock][slot % kBlock].bytes))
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
            if (slot >= first && slot < first + kBlock) {
                free_.push(b * kBlock + static_cast<size_t>(slot - first));
                return;
            }
        }
    }

private:
    static constexpr size_t kBlock = 256;
    struct alignas(alignof(T) > 16 ? alignof(T) : 16) Slot {
        unsigned char bytes[sizeof(T)];
    };

    void Grow() {
        const size_t first = blocks_.size() * kBlock;
        blocks_.push_back(std::make_unique<Slot[]>(kBlock));
        for (size_t i = 0; i < kBlock; ++i) free_.push(first + i);
    }

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> free_;  // lowest first
};

}  // namespace Engine::PhysicsDetail
