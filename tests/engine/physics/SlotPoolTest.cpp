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
    alignas(16) float data[5] = {};
};
}  // namespace

TEST(SlotPool, MakesInARowAndRefillsTheLowestFreeSlotFirst) {
    int live = 0;
    SlotPool<Counted> pool;
    std::vector<Counted*> made;
    for (int i = 0; i < 300; ++i) made.push_back(pool.Make(&live));  // more than one block
    EXPECT_EQ(live, 300);
    for (int i = 1; i < 256; ++i) EXPECT_EQ(made[i], made[i - 1] + 1) << i;
    for (Counted* c : made) EXPECT_EQ(reinterpret_cast<uintptr_t>(c) % 16, 0u);

    // Freed out of order (one in the second block), taken again lowest first.
    for (int i : {270, 7, 3, 200}) pool.Free(made[i]);
    EXPECT_EQ(live, 296);
    for (int i : {3, 7, 200, 270}) EXPECT_EQ(pool.Make(&live), made[i]) << i;
    EXPECT_EQ(pool.Make(&live), made[299] + 1);  // then on after the last one
    EXPECT_EQ(live, 301);
}
