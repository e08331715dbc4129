#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/physics/detail/SlotPool.h"

using Engine::PhysicsDetail::SlotPool;

namespace {
struct Counted {
    explicit Counted(int* live) : live(live) { ++*live; }
    ~Counted() { --*live; }
    int* live;
    alignas(64) float data[5] = {};  // over-aligned, as the bodies' parts are
};
}  // namespace

TEST(SlotPool, MakesInARowAndRefillsTheLowestFreeSlotFirst) {
    int live = 0;
    SlotPool<Counted> pool;
    const int perBlock = static_cast<int>(SlotPool<Counted>::kPerBlock);
    const int count = perBlock + 44;  // into a second block
    std::vector<Counted*> made;
    for (int i = 0; i < count; ++i) made.push_back(pool.Make(&live));
    EXPECT_EQ(live, count);
    for (int i = 1; i < perBlock; ++i) ASSERT_EQ(made[i], made[i - 1] + 1) << i;
    for (Counted* c : made) ASSERT_EQ(reinterpret_cast<uintptr_t>(c) % 64, 0u);

    // Freed out of order (one in the second block), taken again lowest first.
    const int second = perBlock + 14;
    for (int i : {second, 7, 3, 200}) pool.Free(made[i]);
    EXPECT_EQ(live, count - 4);
    for (int i : {3, 7, 200, second}) EXPECT_EQ(pool.Make(&live), made[i]) << i;
    EXPECT_EQ(pool.Make(&live), made[count - 1] + 1);  // then on after the last one
    EXPECT_EQ(live, count + 1);
}
