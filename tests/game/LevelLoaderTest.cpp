/*
 * Checks how the loader turns a level number into a scene: numbers up to the total map to
 * themselves, and higher ones are drawn at random from repeatFrom to the total. The later tests
 * follow the stored level from the preference store through the splash scene and a win to the
 * scene that gets loaded.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameFlowHarness.h"
#include "game/LevelLoader.h"
#include "game/LevelSignals.h"

using GameFlowTest::GameRun;

namespace {
// Call it only after a successful Start, which fills the project container; the resolved pointer
// is dereferenced unchecked.
Tovik::LevelLoader& Loader(GameRun& run) {
    return *run.runtime->Project().Resolve<Tovik::LevelLoader>();
}
}  // namespace

TEST(LevelLoader, LevelsPastTheLastAuthoredOneComeFromTheRepeatRange) {
    GameRun run;
    ASSERT_TRUE(run.Start("UI"));
    auto& settings = run.Config().gameSettings;
    auto& loader = Loader(run);
    struct Case {
        int total, repeatFrom;
    };
    // The ranges hold 2, 21 and 1 levels (30 - 10 + 1 = 21). With 399 draws for each case, an even
    // draw practically never misses a level, so the distinct count can be compared exactly.
    for (const Case c : {Case{3, 2}, Case{30, 10}, Case{30, 30}}) {
        settings.totalLevels = c.total;
        settings.repeatFrom = c.repeatFrom;
        for (int n = 1; n <= c.total; ++n) EXPECT_EQ(loader.GetRefinedLevelToLoad(n), n);
        std::set<int> drawn;
        for (int n = c.total + 1; n < c.total + 400; ++n) {
            const int index = loader.GetRefinedLevelToLoad(n);
            EXPECT_GE(index, c.repeatFrom);
            EXPECT_LE(index, c.total);
            drawn.insert(index);
        }
        EXPECT_TRUE(drawn.count(c.total)) << "the last level can be drawn";
        EXPECT_EQ(static_cast<int>(drawn.size()), c.total - c.repeatFrom + 1);
    }
}

TEST(LevelLoader, TheSameSeedServesTheSameLevels) {
    GameRun run;
    ASSERT_TRUE(run.Start("UI"));
    auto& loader = Loader(run);
    auto draw = [&] {
        std::vector<int> v;
        // The harness sets the total to 3, so numbers from 4 up are all random draws.
        for (int n = 4; n < 40; ++n) v.push_back(loader.GetRefinedLevelToLoad(n));
        return v;
    };
    Engine::Random::Seed(42);
    const auto first = draw();
    // Each draw advances the generator, so the seed has to be set again before the second series.
    Engine::Random::Seed(42);
    EXPECT_EQ(draw(), first);
}

TEST(LevelLoader, TheSplashAsksForTheStoredLevelReadAtTheLoadersFirstFrame) {
    GameRun run;
    // The key must be stored before the first frames run, because the loader does not read it
    // again later.
    Engine::PreferenceStore::Current().SetInt("LEVELKEY", 2);
    ASSERT_TRUE(run.Start("Splash"));
    run.Frames(30);
    EXPECT_EQ(run.ActiveScene(), "2");
    run.Storage().SetCurrentLevel(3);
    EXPECT_EQ(Loader(run).GetSceneIndexToLoad(), 2) << "read once, at the loader's first frame";
}

TEST(LevelLoader, AWinRaisesTheStoredLevelOnceAndLoadsItsScene) {
    GameRun run;
    ASSERT_TRUE(run.Start("3"));
    run.Storage().SetCurrentLevel(3);
    run.Frames(2);
    run.Level()->Sim_LevelComplete();
    run.Level()->Sim_LoadNextLevel();
    EXPECT_EQ(run.Storage().CurrentLevel(), 4);
    run.Frames(1);
    const std::string next = run.ActiveScene();
    // The stored level 4 is past the total of 3, so the scene is drawn from levels 2 and 3.
    EXPECT_TRUE(next == "2" || next == "3") << next;

    run.Config().gameSettings.loadLevelsAutomatically = false;
    Loader(run).LoadNextLevel(1);
    Loader(run).LevelComplete({});
    run.Frames(1);
    EXPECT_EQ(run.ActiveScene(), next) << "the loader changes nothing without automatic loading";
    EXPECT_EQ(run.Storage().CurrentLevel(), 4);
}
