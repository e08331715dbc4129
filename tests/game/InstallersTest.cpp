/*
 * Checks which services and signals live for the whole project and which come and go with a level
 * scene. Both kinds of signal are declared on the one hub of the project container, so the tests
 * ask that hub before and after a level is replaced.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/AnalyticsManager.h"
#include "game/GameFlowHarness.h"
#include "game/GameSignals.h"
#include "game/LevelLoader.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"

using GameFlowTest::GameRun;
using namespace Zelbo;

TEST(Installers, TheProjectContainerHoldsTheGameServicesAndDeclaresTheLevelAndPresentationSignals) {
    GameRun run;
    // Starting on "UI" keeps a level scene out of the run, so what resolves below comes from the
    // project container alone.
    ASSERT_TRUE(run.Start("UI"));
    auto& project = run.runtime->Project();
    EXPECT_NE(project.Resolve<GameConfig>(), nullptr);
    EXPECT_NE(project.Resolve<StorageManager>(), nullptr);
    EXPECT_NE(project.Resolve<Tovik::AnalyticsManager>(), nullptr);
    auto* loader = project.Resolve<Tovik::LevelLoader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->Object()->Name(), "ProjectContext");

    // The capture begins after the start, so warnings from start-up do not enter the counts.
    Engine::LogCapture log;
    auto& hub = run.Hub();
    hub.Fire(LevelStartSignal{});  // a level signal with nobody listening is reported
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    hub.Fire(ProgressUpdateSignal{0.5f});
    hub.Fire(CrossedWinSignal{});
    hub.Fire(GameGestureSignal{GestureType::Cursor, {1, 2, 0}});
    // The count is cumulative: still 1 means that the three presentation signals added no warning
    // to the one from LevelStartSignal.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1) << "presentation signals are optional-subscriber";
    EXPECT_FALSE(hub.IsDeclared<GameSignals::KillSignal>()) << "gameplay signals belong to level scenes";
}

TEST(Installers, ALevelSceneBindsItsLevelManagerAndDeclaresTheGameplaySignalsWhileItIsLoaded) {
    GameRun run;
    ASSERT_TRUE(run.Start("2"));
    run.Frames(2);
    auto& scenes = run.runtime->Scenes();
    auto* container = scenes.ContainerOf(scenes.GetSceneByName("2"));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->Resolve<LevelManager>(), run.Level());

    Engine::LogCapture log;
    auto& hub = run.Hub();
    EXPECT_TRUE(hub.IsDeclared<GameSignals::PlayerLandSignal>());
    hub.Fire(GameSignals::PlayerLandSignal{{0, 0, 0}});
    hub.Fire(GameSignals::KillSignal{{1, 0, 0}});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);

    run.runtime->Scenes().LoadScene("UI");  // replaces the level
    run.Frames(1);
    // The level's own declarations end with its scene, while LevelStartSignal, declared by the
    // project, stays on the same hub.
    EXPECT_FALSE(hub.IsDeclared<GameSignals::KillSignal>());
    EXPECT_TRUE(hub.IsDeclared<LevelStartSignal>());
}
