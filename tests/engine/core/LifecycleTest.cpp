#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/Fixtures.h"

using Fixture::PhaseProbe;

TEST(Lifecycle, SceneLoadRunsPhasesInHierarchyOrderAndSkipsInactiveObjects) {
    PhaseProbe::Journal().clear();
    Fixture::Harness h;
    ASSERT_TRUE(h.runtime->Start("Probe"));
    h.Frames(2);
    const std::vector<std::string> expected = {"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable",
                                               "root:Start", "child:Start"};
    EXPECT_EQ(PhaseProbe::Journal(), expected);
    auto* scene = h.runtime->Scenes().GetActiveScene();
    ASSERT_NE(scene, nullptr);
    auto* sleeping = scene->Find("Root/Sleeping");
    ASSERT_NE(sleeping, nullptr);
    EXPECT_FALSE(sleeping->ActiveInHierarchy());
    EXPECT_EQ(scene->Find("Root/Child")->Position(), Engine::Vec3(1, 2, 3));
    EXPECT_EQ(scene->Find("Root")->Layer(), 8);
}
