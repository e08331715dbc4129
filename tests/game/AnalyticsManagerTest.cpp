/*
 * Turns level starts, wins and losses of a running game into match reports and checks their names,
 * values and order, or that none appear. The fixture connects one handler for each of the two
 * event types, and both put the event's name and its "key=value" texts into one shared list. The
 * service locator is emptied before and after each test, so a test decides for itself whether an
 * event manager is registered before the game runs. Analytics also has to be switched on in the
 * run's configuration for reports to arrive.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/FileIO.h"

#include "engine/core/Log.h"
#include "framework/EventManager.h"
#include "framework/ServiceLocator.h"
#include "framework/analytics/events/OnAnalyticsMatchComplete.h"
#include "framework/analytics/events/OnAnalyticsMatchStart.h"
#include "game/GameFlowHarness.h"

using GameFlowTest::GameRun;
using namespace Norvane::Framework;
using namespace Norvane::Framework::Analytics;
using namespace Norvane::Framework::Analytics::Events;

namespace {

/// Reads a report's map as "key=value" texts in insertion order.
std::vector<std::string> Entries(const ParameterMap& map) {
    std::vector<std::string> out;
    for (const auto& [key, value] : map) {
        std::string text;
        // A value that is neither a string nor an int32_t becomes "?", so it shows up as a
        // mismatch in the comparison instead of vanishing.
        if (const auto* s = std::get_if<std::string>(&value))
            text = *s;
        else if (const auto* i = std::get_if<int32_t>(&value))
            text = std::to_string(*i);
        else
            text = "?";
        out.push_back(key + "=" + text);
    }
    return out;
}

/// An event manager in the service locator with handlers that keep every match report.
struct AnalyticsFixture : ::testing::Test {
    std::vector<std::pair<std::string, std::vector<std::string>>> reports;
    void OnStart(const OnAnalyticsMatchStart& e) { Keep(e); }
    void OnComplete(const OnAnalyticsMatchComplete& e) { Keep(e); }
    // Bound to this fixture object, so the connection must end before the object does; TearDown
    // sees to that.
    EventHandler<OnAnalyticsMatchStart> onStart =
        EventHandler<OnAnalyticsMatchStart>::Bind(this, &AnalyticsFixture::OnStart, "OnStart");
    EventHandler<OnAnalyticsMatchComplete> onComplete =
        EventHandler<OnAnalyticsMatchComplete>::Bind(this, &AnalyticsFixture::OnComplete, "OnComplete");

    void Keep(const IAnalyticsEvent& e) {
        // The parameters are turned into text at once, so the list does not depend on the event
        // after the handler returns.
        reports.emplace_back(e.EventName(), Entries(*e.DataAsDictionary()));
    }
    void SetUp() override {
        ServiceLocator::ClearAllForTests();
        // Connects through a temporary manager, while reports are raised through another instance,
        // the registered one. Connections are therefore not tied to a single EventManager object.
        EventManager().Connect(onStart);
        EventManager().Connect(onComplete);
    }
    void TearDown() override {
        EventManager().Disconnect(onStart);
        EventManager().Disconnect(onComplete);
        ServiceLocator::ClearAllForTests();
    }
    void RegisterEventManager() {
        ServiceLocator::Instance().RegisterService<IEventManager>(
            std::make_shared<Norvane::Framework::EventManager>());
    }
};

}  // namespace

TEST_F(AnalyticsFixture, LevelStartAndEndBecomeMatchReportsWhenAnalyticsIsOn) {
    GameRun run;
    RegisterEventManager();
    ASSERT_TRUE(run.Start("2"));
    run.Config().gameSettings.useAnalytics = true;
    // Has to come before the level starts, because the start captures the number that later
    // reports repeat.
    run.Storage().SetCurrentLevel(4);
    run.Frames(1);
    run.Level()->Sim_LevelStart();
    run.Storage().SetCurrentLevel(9);  // the reports name the level captured at the start
    run.Level()->Sim_IncreaseScore(6);
    run.Level()->Sim_LevelComplete();
    // A win followed by a loss in the same level gives a report for each, hence three in total.
    run.Level()->Sim_LevelFail();

    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].first, "match_start");
    EXPECT_EQ(reports[0].second, (std::vector<std::string>{"level=4", "reason=start", "currency_type=none",
                                                           "currency_total=0", "currency_collected=0"}));
    EXPECT_EQ(reports[1].first, "match_complete");
    // The level is still 4 although storage now says 9, and the score is 0 although 6 was added
    // before the win.
    EXPECT_EQ(reports[1].second, (std::vector<std::string>{"level=4", "reason=win", "score=0"}));
    EXPECT_EQ(reports[2].second, (std::vector<std::string>{"level=4", "reason=lose", "score=0"}));
}

TEST_F(AnalyticsFixture, WithAnalyticsOffNothingIsReportedAndNothingIsLookedUp) {
    // Capturing begins before the run is built, so a lookup during its construction or start would
    // be seen too.
    Engine::LogCapture log;
    GameRun run;
    ASSERT_TRUE(run.Start("1"));  // auto start: created, started and reported within the first frame
    run.Frames(1);
    run.Level()->Sim_LevelComplete();
    run.Level()->Sim_LevelFail();
    EXPECT_TRUE(reports.empty());
    // The locator warns on every lookup of a service it does not hold; nothing is registered here.
    EXPECT_FALSE(log.ContainsText("not found!"));
}

TEST_F(AnalyticsFixture, WithoutStartUpTheReportsAreDroppedAfterTheLocatorsWarning) {
    // The game's assets with a level whose manager has no start-up template.
    TempDir copy;
    // Works on a copy because the level file is edited below, and the source assets must stay as
    // they are.
    std::filesystem::copy(ZELBO_SOURCE_ASSETS, copy.path / "assets", std::filesystem::copy_options::recursive);
    const auto level = copy.path / "assets" / "Scenes" / "2.json";
    std::string text = *Engine::ReadWholeFile(level);
    // The leading comma is part of the removed text, so the scene remains valid JSON.
    const std::string field = ", \"gameInitializerTemplate\": \"Templates/GameInitializer\"";
    // The match is exact, spaces included. If the scene file is formatted differently, find
    // returns npos and erase would throw, so the test stops here first.
    ASSERT_NE(text.find(field), std::string::npos);
    text.erase(text.find(field), field.size());
    ASSERT_TRUE(Engine::WriteFileAtomically(level, text));
    Engine::LogCapture log;
    GameRun run((copy.path / "assets").string());
    ASSERT_TRUE(run.Start("2"));
    run.Config().gameSettings.useAnalytics = true;
    run.Frames(1);
    run.Level()->Sim_LevelStart();
    run.Level()->Sim_LevelComplete();
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(log.Contains("Service of type Norvane.Framework.IEventManager not found!",
                             Engine::LogLevel::Warning));
}
