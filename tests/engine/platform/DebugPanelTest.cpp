/*
 * Registers a set of named readings and actions with the process-wide panel, then runs and removes
 * it.
 */
#include "engine/platform/DebugPanel.h"

#include <gtest/gtest.h>

using Engine::DebugOptionSet;
using Engine::DebugPanel;

TEST(DebugPanel, RegisteredSetsShowLiveValuesAndRunTheirActions) {
    int wipes = 0;
    std::string id = "a";
    const int handle = DebugPanel::Add(DebugOptionSet{"Analytics", {{"User id", [&] { return id; }}}, {{"Wipe", [&] { ++wipes; }}}});
    // The reader captured id by reference, so "b" appears only if values are read on demand, not
    // stored at Add.
    id = "b";
    auto sets = DebugPanel::Sets();
    ASSERT_FALSE(sets.empty());
    EXPECT_EQ(sets.back().values[0].read(), "b");
    EXPECT_TRUE(DebugPanel::RunAction("Analytics", "Wipe"));
    EXPECT_FALSE(DebugPanel::RunAction("Analytics", "Nope"));
    EXPECT_EQ(wipes, 1);
    DebugPanel::Remove(handle);
    EXPECT_FALSE(DebugPanel::RunAction("Analytics", "Wipe"));
    const bool before = DebugPanel::Visible();
    DebugPanel::Toggle();
    EXPECT_NE(DebugPanel::Visible(), before);
    // A second toggle restores the visibility found.
    DebugPanel::Toggle();
}
