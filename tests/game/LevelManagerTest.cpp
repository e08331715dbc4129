/*
 * Drives the level manager through its signals, Sim_ methods and debug keys, and checks the state,
 * the stored progress and the order in which scenes are loaded. A level announces its load in its
 * first frame and may start itself there; a request for the next level or a replay takes effect in
 * a later frame, so tests run frames before they look at the active scene. The harness records
 * fired signals by name, and tests that need the payloads subscribe to the hub.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameFlowHarness.h"
#include "game/LevelLoaderCreatives.h"
#include "game/LevelSignals.h"
#include "game/PresentationSignals.h"

using GameFlowTest::GameRun;
using Zelbo::GameState;

TEST(LevelManager, FirstFrameLoadsThenAutoStartsBeforeTheCountersAndLoadsUIBeside) {
    GameRun run;
    ASSERT_TRUE(run.Start("1"));
    run.Frames(1);
    // Order matters here: the load resets the score and shows the coins, and the automatic start
    // comes before the second entity and currency updates. A listener to the start therefore runs
    // before those last counters arrive.
    EXPECT_EQ(run.fired,
              (std::vector<std::string>{"EntityUpdateSignal",  // the level's enemies counted when created
                                        "LevelLoadSignal", "ScoreUpdateSignal", "CurrencyUpdateSignal",
                                        "LevelStartSignal", "EntityUpdateSignal", "CurrencyUpdateSignal"}));
    EXPECT_EQ(run.Level()->State(), GameState::Running);
    EXPECT_FALSE(run.runtime->Scenes().IsSceneLoaded("UI"));  // asynchronous: comes up in a later frame
    run.Frames(1);
    EXPECT_TRUE(run.runtime->Scenes().IsSceneLoaded("UI"));
    EXPECT_EQ(run.ActiveScene(), "1");
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST(LevelManager, StateFollowsTheLevelSignalsWithoutGuards) {
    GameRun run;
    ASSERT_TRUE(run.Start("2"));  // no auto start
    run.Frames(2);
    auto* level = run.Level();
    EXPECT_EQ(level->State(), GameState::WaitingToStart);
    EXPECT_EQ(run.Count("LevelStartSignal"), 0);
    level->Sim_LevelStart();
    EXPECT_EQ(level->State(), GameState::Running);
    level->Sim_LevelFail();
    EXPECT_EQ(level->State(), GameState::Fail);
    // A win is accepted straight after a fail: the state simply takes the value of the latest
    // signal, so callers must not rely on a finished level refusing another result.
    level->Sim_LevelComplete();
    EXPECT_EQ(level->State(), GameState::Complete);
    level->LevelLoad();
    EXPECT_EQ(level->State(), GameState::WaitingToStart);
}

TEST(LevelManager, SimulationOperationsFireTheirFixedPayloads) {
    GameRun run;
    ASSERT_TRUE(run.Start("2"));
    run.Frames(1);
    std::vector<Zelbo::GamePopupSignal> popups;
    std::vector<Zelbo::CurrencyAddPopupSignal> coins;
    std::vector<Zelbo::GameMessageSignal> messages;
    std::vector<float> progress;
    // Only the address of this variable matters: it is the key under which the four subscriptions
    // are removed together.
    int owner = 0;
    run.Hub().Subscribe<Zelbo::GamePopupSignal>(&owner, [&](const auto& s) { popups.push_back(s); });
    run.Hub().Subscribe<Zelbo::CurrencyAddPopupSignal>(&owner, [&](const auto& s) { coins.push_back(s); });
    run.Hub().Subscribe<Zelbo::GameMessageSignal>(&owner, [&](const auto& s) { messages.push_back(s); });
    run.Hub().Subscribe<Zelbo::ProgressUpdateSignal>(&owner,
                                                     [&](const auto& s) { progress.push_back(s.Progress); });

    auto* level = run.Level();
    level->Sim_PopupScore({1, 2, 3});
    const int coinsBefore = run.Storage().Currency();
    level->Sim_PopupAddCurrency({4, 5, 6});
    // Since the coins are already stored when the signal goes out, a listener that added
    // CurrencyValue itself would count them twice.
    EXPECT_EQ(run.Storage().Currency(), coinsBefore + 10) << "credited by the sender, once";
    level->Sim_GameMessage();
    level->UpdateProgress(0.5f);
    // The second value is lower on purpose: progress is passed on as given, not held at its
    // highest value.
    level->UpdateProgress(0.25f);
    level->Sim_IncreaseScore(4);
    level->Sim_IncreaseScore(3);
    // The handlers write to local vectors that are destroyed before the run, so they must be off
    // the hub before this scope ends.
    run.Hub().UnsubscribeOwner(&owner);

    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Message, "+1");
    EXPECT_EQ(popups[0].WorldPosition, Engine::Vec3(1, 2, 3));
    EXPECT_EQ(popups[0].TextColor, Engine::ColorRGBA(1, 1, 1, 1));
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0].CurrencyValue, 10);
    EXPECT_EQ(coins[0].WorldPosition, Engine::Vec3(4, 5, 6));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Message, "Well Played!");
    EXPECT_EQ(messages[0].TextColor, Engine::ColorRGBA(1, 1, 1, 1));
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.25f}));
    EXPECT_EQ(run.Storage().CurrentScore(), 7);

    // The by-name forms, as editor buttons and debug keys reach them.
    const auto* type = level->Type();
    for (const char* name :
         {"Sim_LevelStart", "Sim_LevelComplete", "Sim_LevelFail", "Sim_LoadNextLevel", "Sim_IncreaseScore",
          "Sim_PopupScore", "Sim_PopupAddCurrency", "Sim_GameMessage"})
        EXPECT_NE(type->FindMethod(name), nullptr) << name;
    // Called by name without an argument, the method adds 1, taking the score from 4 + 3 = 7 to 8.
    type->FindMethod("Sim_IncreaseScore")->call(level);
    EXPECT_EQ(run.Storage().CurrentScore(), 8);
}

TEST(LevelManager, KeysEAndRInOneFrameRequestTheNextLevelFirstThenTheReplay) {
    GameRun run;
    // The script is set before Start, and both keys go down in the same frame, so only the
    // handling order decides which request comes first.
    run.Script(
        R"({"events": [{"at": 3, "key": "E", "action": "down"}, {"at": 3, "key": "R", "action": "down"}]})");
    ASSERT_TRUE(run.Start("1"));
    run.Frames(5);
    EXPECT_EQ(run.Count("LevelLoadNextSignal"), 1);
    // The win of the E key is kept: the stored level rises from 1 to 2 although the replay brings
    // scene 1 back.
    EXPECT_EQ(run.Storage().CurrentLevel(), 2);
    const auto& history = run.runtime->Scenes().History();
    ASSERT_GE(history.size(), 4u);
    // The first two entries are the start scene "1" and "UI"; the two requests follow in the order
    // they were made, and the last one stays active.
    EXPECT_EQ(std::vector<std::string>(history.begin() + 2, history.begin() + 4),
              (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(run.ActiveScene(), "1");
}

TEST(LevelManager, WithoutAutomaticLoadingTheNextLevelIsMainAndTheLevelRisesOnce) {
    GameRun run;
    ASSERT_TRUE(run.Start("1"));
    // The change goes to the live record in the project container, before the first frame; the
    // file is not touched.
    run.Config().gameSettings.loadLevelsAutomatically = false;
    run.Frames(2);
    run.Level()->Sim_LoadNextLevel();
    EXPECT_EQ(run.Storage().CurrentLevel(), 2);
    run.Frames(1);
    EXPECT_EQ(run.ActiveScene(), "Main");
    // Checked again after Main has replaced the level, since the repeated load announcement must
    // not raise the number a second time.
    EXPECT_EQ(run.Storage().CurrentLevel(), 2);
    // The old scene announced the load once more before it was replaced, then Main's first frame.
    EXPECT_EQ(run.Only({"LevelLoadNextSignal", "LevelLoadSignal"}),
              (std::vector<std::string>{"LevelLoadSignal", "LevelLoadNextSignal", "LevelLoadSignal",
                                        "LevelLoadSignal"}));
}

TEST(LevelManager, ReplayReloadsTheActiveLevelWithTheSameStoredLevel) {
    GameRun run;
    ASSERT_TRUE(run.Start("3"));
    run.Frames(2);
    run.Level()->Sim_LevelFail();
    run.Level()->LoadSame();
    run.Frames(2);
    EXPECT_EQ(run.ActiveScene(), "3");
    EXPECT_TRUE(run.runtime->Scenes().IsSceneLoaded("UI"));
    // The stored level is 1 while scene 3 is played, so a replay that went by the stored number
    // would have loaded scene 1.
    EXPECT_EQ(run.Storage().CurrentLevel(), 1);
    EXPECT_EQ(run.Level()->State(), GameState::Running);
    const auto& h = run.runtime->Scenes().History();
    EXPECT_EQ(h, (std::vector<std::string>{"3", "UI", "3", "UI"}));
}

// Here the next scene comes from the build list (Splash, 1, 2, 3, Main, UI), so "1" leads to "2"
// and the stored level stays at 1.
TEST(LevelLoaderCreatives, StepsToTheNextSceneInBuildOrder) {
    GameRun run;
    ASSERT_TRUE(run.Start("1"));
    run.Frames(1);
    auto* creatives = run.Level()->Object()->AddComponent<Zelbo::LevelLoaderCreatives>();
    creatives->LoadNext();
    run.Frames(1);
    EXPECT_EQ(run.ActiveScene(), "2");
    EXPECT_EQ(run.Storage().CurrentLevel(), 1);
}
