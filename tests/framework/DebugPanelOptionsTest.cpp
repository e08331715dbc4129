/*
 * Checks that the framework's options show up as a titled set in the engine's debug panel.
 */
#include "framework/utils/DebugPanelOptions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/DebugPanel.h"

using Norvane::Framework::Utils::DebugPanelOptions;

TEST(DebugPanelOptions, AppearInTheDebugPanelWithLiveValuesAndTheWipeAction) {
    DebugPanelOptions& options = DebugPanelOptions::Current();
    options.userId = "abc123";
    const auto sets = Engine::DebugPanel::Sets();
    const auto set = std::find_if(sets.begin(), sets.end(), [](const auto& s) { return s.title == "Norvane Framework"; });
    ASSERT_NE(set, sets.end());
    ASSERT_FALSE(set->values.empty());
    EXPECT_EQ(set->values[0].label, "UserId");
    EXPECT_EQ(set->values[0].read(), "abc123");
    options.userId = "def";
    // The set was fetched before this change, so read must look the value up at each call. The
    // wipe action below is only identified by its label, not run.
    EXPECT_EQ(set->values[0].read(), "def");
    ASSERT_EQ(set->actions.size(), 1u);
    EXPECT_EQ(set->actions[0].label, "RemoveAllSavedData");
}
