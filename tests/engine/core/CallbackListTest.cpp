/*
 * Exercises a list of callbacks that can be plain functions or a receiver with one of its methods.
 * Each callback writes a line to a shared journal, so the checks cover both who was called and in
 * which order. The journal outlives a single test and is cleared at the start of each.
 */
#include "engine/core/CallbackList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::CallbackList;

namespace {
std::vector<std::string> g_calls;

struct Ear {
    std::string name;
    void Hear(int v) { g_calls.push_back(name + ":" + std::to_string(v)); }
    void Echo(int v) { g_calls.push_back(name + ":echo" + std::to_string(v)); }
};
}  // namespace

TEST(CallbackList, RemovesByHandleOrByReceiverAndMethod) {
    g_calls.clear();
    CallbackList<int> list;
    Ear a{"a"}, b{"b"};
    list.Add(&a, &Ear::Hear);
    list.Add(&b, &Ear::Hear);
    list.Add(&a, &Ear::Echo);
    const auto handle = list.Add([](int v) { g_calls.push_back("fn:" + std::to_string(v)); });
    EXPECT_TRUE(list.Remove(&a, &Ear::Hear));  // b's method of the same name stays, so does a's other one
    EXPECT_FALSE(list.Remove(&a, &Ear::Hear));
    list.Invoke(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:1", "a:echo1", "fn:1"}));
    EXPECT_TRUE(list.Remove(handle));
    EXPECT_FALSE(list.Remove(handle));
    EXPECT_EQ(list.Count(), 2u);
}

TEST(CallbackList, ChangesDuringARunTakeEffectFromTheNextRun) {
    g_calls.clear();
    CallbackList<int> list;
    Ear late{"late"};
    // Captured by reference, because the handle is known only once Add has returned, before the
    // first Invoke.
    CallbackList<int>::Handle self = 0;
    self = list.Add([&](int v) {
        g_calls.push_back("first:" + std::to_string(v));
        list.Remove(self);
        list.Add(&late, &Ear::Hear);
    });
    list.Invoke(1);
    list.Invoke(2);
    // The receiver added during run 1 is not called in it, and the callback that removed itself is
    // missing from run 2.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first:1", "late:2"}));
}
