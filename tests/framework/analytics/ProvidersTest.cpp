/*
 * Tests the analytics providers directly, without a manager: a recording client is passed in, Init
 * and Send are called, and the calls that reached the client are read back as JSON lines from the
 * test's data folder. The expected lines show how each provider translates a record into the calls
 * of its service, and which records it drops. The Facebook tests also need an EventManager for
 * pause events, and ticks on the client because its start-up ends some frames after Init. The text
 * conversion of parameter maps is tested here as well.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/ApplicationInfo.h"
#include "framework/EventManager.h"
#include "framework/analytics/AppsFlyerAnalyticsProvider.h"
#include "framework/analytics/EditorDummyProvider.h"
#include "framework/analytics/EngineAnalyticsProvider.h"
#include "framework/analytics/FacebookAnalyticsProvider.h"
#include "framework/analytics/GameAnalyticsProvider.h"
#include "framework/analytics/events/OnAnalyticsAdStart.h"
#include "framework/analytics/events/OnAnalyticsCustomEvent.h"
#include "framework/analytics/events/OnAnalyticsMatchComplete.h"
#include "framework/analytics/events/OnAnalyticsMatchCompleteCurrency.h"
#include "framework/analytics/events/OnAnalyticsMatchStart.h"
#include "framework/utils/DictionaryExtensions.h"
#include "support/AnalyticsRecords.h"
#include "support/DataFolderFixture.h"

using namespace Norvane::Framework;
using namespace Norvane::Framework::Analytics;
using namespace Norvane::Framework::Analytics::Events;
using Engine::LogCapture;
using nlohmann::ordered_json;
using MatchType = OnAnalyticsMatchComplete::ProgressionType;

namespace {
struct ProvidersTest : DataFolderFixture {
    std::vector<ordered_json> Record(const std::string& service) { return ReadRecord(dir.path, service); }
};

// Takes the map by value and moves it into shared ownership, the form in which a custom event
// takes its parameters.
SharedParameterMap Map(ParameterMap m) { return std::make_shared<ParameterMap>(std::move(m)); }
}  // namespace

TEST_F(ProvidersTest, GameAnalyticsProgressionStatusesAndDesignEvents) {
    GameAnalyticsProvider ga(false, std::make_shared<RecordingGameAnalyticsClient>());
    ga.Init("user");
    ga.Send(OnAnalyticsMatchStart(OnAnalyticsMatchStart::ProgressionType::Level, 12, "start", "none", 0, 0));
    // The reason decides the status: quit becomes Undefined, win becomes Complete and lose becomes
    // Fail. The score of 7 goes along in all three cases.
    for (const char* reason : {"quit", "win", "lose"}) ga.Send(OnAnalyticsMatchComplete(MatchType::Level, 3, reason, 7));
    // The event id joins the event name, the word screen and the placement id P. The first
    // argument, S, does not appear in it.
    ga.Send(OnAnalyticsAdStart("S", "P", 1, 2));
    ga.Send(OnAnalyticsAdStart("S", std::nullopt, 1, 2));  // no placement: nothing
    // Of this record just the collected amount of 40 is sent, as the numeric value; the currency
    // name and the total of 100 do not appear.
    ga.Send(OnAnalyticsMatchCompleteCurrency("coins", 100, 40));
    // A custom event with one entry becomes name, key and value joined by underscores, with the
    // bool written as True.
    ga.Send(OnAnalyticsCustomEvent("tutorial", Map({{"done", true}})));
    ga.Send(OnAnalyticsCustomEvent("skin_bought", Map({{"id", 0}, {"price", 200}})));  // two entries: nothing

    const auto lines = Record("gameanalytics");
    // The application version fills progression01, so it is read at run time and the expectations
    // survive a version change.
    const std::string version = Engine::ApplicationInfo::Version();
    // Whole lines are compared, so extra fields fail too: the Start entry, for example, shows that
    // no score goes out for a match start.
    const std::vector<ordered_json> expected = {
        {{"call", "SetCustomId"}, {"customId", "user"}},
        {{"call", "Initialize"}},
        {{"call", "AddProgressionEvent"}, {"status", "Start"}, {"progression01", version}, {"progression02", "00012"}},
        {{"call", "AddProgressionEvent"}, {"status", "Undefined"}, {"progression01", version}, {"progression02", "00003"}, {"score", 7}},
        {{"call", "AddProgressionEvent"}, {"status", "Complete"}, {"progression01", version}, {"progression02", "00003"}, {"score", 7}},
        {{"call", "AddProgressionEvent"}, {"status", "Fail"}, {"progression01", version}, {"progression02", "00003"}, {"score", 7}},
        {{"call", "AddDesignEvent"}, {"eventId", "ad_start_screen_P"}},
        {{"call", "AddDesignEvent"}, {"eventId", "match_complete_currency_currency_collected"}, {"value", 40.0}},
        {{"call", "AddDesignEvent"}, {"eventId", "tutorial_done_True"}},
    };
    // Checked first because the loop indexes both lists by the same number. The count also covers
    // the two records that must send nothing.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
}

TEST_F(ProvidersTest, FacebookFinishesInitLaterAndReactivatesOnResume) {
    EventManager em;
    // The 3 is the number of ticks until the client reports that it is ready: after two the
    // provider is still not initialized, after the third it is.
    auto client = std::make_shared<RecordingFacebookClient>(3);
    FacebookAnalyticsProvider fb(em, false, client);
    fb.Init("user");
    EXPECT_FALSE(fb.Initialized());
    em.Send(Utils::Events::ApplicationPauseEvent(false));  // while initialising: no second Init
    client->Tick();
    client->Tick();
    EXPECT_FALSE(fb.Initialized());
    client->Tick();
    EXPECT_TRUE(fb.Initialized());
    // Going into the pause leaves no line; coming back from it activates the app a second time.
    em.Send(Utils::Events::ApplicationPauseEvent(true));
    em.Send(Utils::Events::ApplicationPauseEvent(false));
    // An entry with an empty value is left out of the call, so "reason" arrives and "note" does
    // not.
    fb.Send(OnAnalyticsCustomEvent("level_note", Map({{"reason", std::string("win")}, {"note", EmptyValue{}}})));

    const auto lines = Record("facebook");
    // The five lines are the init call, its completion, the activation that follows it, the
    // activation on resume and the event. The resume sent during start-up left nothing behind.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["call"], "Init");
    EXPECT_EQ(lines[1]["notice"], "InitComplete");
    EXPECT_EQ(lines[2]["call"], "ActivateApp");
    EXPECT_EQ(lines[3]["call"], "ActivateApp");
    EXPECT_EQ(lines[4]["logEvent"], "level_note");
    EXPECT_EQ(lines[4]["valueToSum"], nullptr);
    // Comparing the dumped text fixes the key order as well, with the user id in front.
    EXPECT_EQ(lines[4]["parameters"].dump(), R"({"custom_user_id":"user","reason":"win"})");

    auto withId = Map({{"custom_user_id", std::string("x")}});
    // The provider adds custom_user_id itself, so a record that already carries this key is
    // refused with an exception instead of having one value replace the other.
    EXPECT_THROW(fb.Send(OnAnalyticsCustomEvent("bad", withId)), std::invalid_argument);
}

TEST_F(ProvidersTest, AppsFlyerSendsStringValuesAndKeepsTheKeyOutOfTheRecord) {
    AppsFlyerAnalyticsProvider af(false, "com.example.game", "SECRET-DEV-KEY", "EUR", true,
                                  std::make_shared<RecordingAppsFlyerClient>());
    af.Init("user");
    EXPECT_TRUE(af.Initialized());
    auto report = OnAnalyticsMatchStart(OnAnalyticsMatchStart::ProgressionType::Level, 3, "start", "none", 0, 0);
    // Adds to the record's shared map before the send, as the manager does. A float and a double
    // are used because their text forms are produced with different precision.
    report.DataAsDictionary()->Add("session_time", 1234.5f);
    report.DataAsDictionary()->Add("ratio", 0.1);
    af.Send(report);
    const auto lines = Record("appsflyer");
    // The four settings come first and StartSDK follows, so the SDK starts with them in place; the
    // event is the last line.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], (ordered_json{{"call", "SetIsDebug"}, {"isDebug", true}}));
    EXPECT_EQ(lines[1]["id"], "user");
    EXPECT_EQ(lines[2]["currencyCode"], "EUR");
    EXPECT_EQ(lines[3]["appId"], "com.example.game");
    EXPECT_EQ(lines[4]["call"], "StartSDK");
    EXPECT_EQ(lines[5]["eventValues"].dump(),
              R"({"level":"3","reason":"start","currency_type":"none","currency_total":"0","currency_collected":"0",)"
              R"("session_time":"1234.5","ratio":"0.1"})");
    // Searches the raw file and not the parsed lines, so the key would be found in any field,
    // including those not compared above.
    std::ifstream raw(dir.path / "analytics" / "appsflyer.jsonl");
    const std::string text((std::istreambuf_iterator<char>(raw)), {});
    EXPECT_EQ(text.find("SECRET-DEV-KEY"), std::string::npos);
}

TEST(DictionaryExtensions, TextForms) {
    // Floats keep seven significant digits and large ones switch to an exponent: 1/3 becomes
    // 0.3333333 and 12345678 becomes 1.234568E+07. The double sum 0.1 + 0.2 is slightly more than
    // 0.3 in binary, and rounding brings it back to 0.3.
    const ParameterMap m{{"i", 3}, {"l", int64_t{-9000000000}}, {"f", 1.0f / 3.0f}, {"big", 12345678.0f},
                         {"d", 0.1 + 0.2}, {"t", true}, {"s", std::string("x y")}, {"e", EmptyValue{}}};
    // An empty value keeps its key and becomes an empty text here, unlike in the Facebook call,
    // where the entry is left out.
    const auto texts = Utils::DictionaryExtensions::ToStringValuedDictionary(m);
    const Utils::StringValuedMap expected = {{"i", "3"},   {"l", "-9000000000"}, {"f", "0.3333333"},
                                             {"big", "1.234568E+07"}, {"d", "0.3"}, {"t", "True"},
                                             {"s", "x y"}, {"e", ""}};
    EXPECT_EQ(texts, expected);
}

TEST_F(ProvidersTest, EngineProviderSwitchesOnAtInitAndOnlyLogsReports) {
    LogCapture log;
    EngineAnalyticsProvider engine(true, std::make_shared<RecordingEngineAnalyticsClient>());
    // The constructor alone writes three lines: everything is switched off before a user id is
    // known.
    EXPECT_EQ(Record("engine").size(), 3u);
    engine.Init("user");
    engine.Send(OnAnalyticsMatchComplete(MatchType::Level, 1, "win", 0));
    const auto lines = Record("engine");
    // Three lines from the constructor and three from Init. The report adds none, because this
    // provider writes it to the log instead.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], (ordered_json{{"call", "SetInitializeOnStartup"}, {"enabled", false}}));
    EXPECT_EQ(lines[1], (ordered_json{{"call", "SetEnabled"}, {"enabled", false}}));
    EXPECT_EQ(lines[2], (ordered_json{{"call", "SetDeviceStatsEnabled"}, {"enabled", false}}));
    // Init reverses the constructor's settings, device statistics first, and resumes the held-back
    // initialization last.
    EXPECT_EQ(lines[3], (ordered_json{{"call", "SetDeviceStatsEnabled"}, {"enabled", true}}));
    EXPECT_EQ(lines[4], (ordered_json{{"call", "SetEnabled"}, {"enabled", true}}));
    EXPECT_EQ(lines[5]["call"], "ResumeInitialization");
    EXPECT_TRUE(log.Contains("[EngineAnalyticsProvider] Initializing with user id: user", Engine::LogLevel::Info));
    EXPECT_TRUE(log.ContainsText("[EngineAnalyticsProvider] OnAnalyticsCustomEvent | match_complete"));

    // This provider has no client at all; its log line ends with the user id given to Init.
    EditorDummyProvider dummy(true);
    dummy.Init("u2");
    dummy.Send(OnAnalyticsMatchComplete(MatchType::Level, 1, "win", 0));
    EXPECT_TRUE(log.ContainsText("[EditorDummyAnalytics] OnAnalyticsCustomEvent | match_complete | u2"));
}

TEST_F(ProvidersTest, FacebookCompletionAfterTheProviderIsGoneDoesNothing) {
    EventManager em;
    // The test keeps its own share of the client, so the client outlives the provider, which the
    // inner block destroys while start-up is still pending.
    auto client = std::make_shared<RecordingFacebookClient>(1);
    {
        FacebookAnalyticsProvider fb(em, false, client);
        fb.Init("user");
    }
    // This tick completes the start-up. The completion must not reach into the destroyed provider,
    // so the client becomes initialized but no activation is recorded.
    client->Tick();
    EXPECT_TRUE(client->IsInitialized());
    EXPECT_TRUE(CallsNamed(Record("facebook"), "ActivateApp").empty());
    em.Send(Utils::Events::ApplicationPauseEvent(false));  // the pause handler went with the provider
}
