/*
 * Checks that the framework is built once for each process, whichever scene comes first. The state
 * is static and GameRun resets it, so a test begins with nothing built.
 */
#include <gtest/gtest.h>

#include "framework/GameInitializer.h"
#include "game/GameFlowHarness.h"

namespace {

// Destroyed roots are skipped because they can still be listed in the kept scene; counting them
// would report a second "Managers" that is already gone.
int CountManagers(Engine::World& world) {
    int n = 0;
    for (const auto& root : world.KeptScene().Roots()) n += root->Name() == "Managers" && !root->IsDestroyed();
    return n;
}

}  // namespace

TEST(LevelStartup, ALevelThatIsTheFirstSceneBuildsTheFrameworkOnceThroughItsTemplate) {
    GameFlowTest::GameRun run;
    ASSERT_TRUE(run.Start("1"));
    run.Frames(2);
    EXPECT_TRUE(GameInitializer::Initialized());
    EXPECT_TRUE(GameInitializer::Built().eventManager);
    EXPECT_EQ(CountManagers(run.runtime->GetWorld()), 1);
    // The raw pointer is only compared later, to show that the save system was not built again.
    const auto* firstSave = GameInitializer::Built().saveSystem.get();
    // Every later level makes an inert copy: no second "Managers", no second save-file read.
    run.runtime->Scenes().LoadScene("2");
    run.Frames(2);
    run.runtime->Scenes().LoadScene("3");
    run.Frames(2);
    EXPECT_EQ(CountManagers(run.runtime->GetWorld()), 1);
    EXPECT_EQ(GameInitializer::Built().saveSystem.get(), firstSave);
    EXPECT_NE(run.runtime->GetWorld().FindComponent<GameInitializer>(true), nullptr);
}

TEST(LevelStartup, ALoadedStartUpComponentMeansNoCopy) {
    GameFlowTest::GameRun run;
    ASSERT_TRUE(run.Start("Splash"));
    run.Frames(1);
    const size_t before = run.runtime->GetWorld().FindComponents<GameInitializer>(true).size();
    // The splash scene brings its own start-up component, so a count of 1 means that no copy was
    // added from the template.
    EXPECT_EQ(before, 1u);
    EXPECT_EQ(CountManagers(run.runtime->GetWorld()), 1);
}
