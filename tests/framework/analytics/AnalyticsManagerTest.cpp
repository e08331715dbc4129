/*
 * Drives AnalyticsManager through the EventManager: a test sends a record, and the manager adds
 * the common parameters to its map and hands it to the providers, or queues it while a provider is
 * not ready. Most tests use a fake tracker, and some a fake provider, so that time and readiness
 * can change between sends. The last test runs the configured services against recording clients
 * and reads back what they wrote. The manager must be constructed before the first Send, since
 * that is when it starts listening.
 */
#include "framework/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/scene/Resources.h"
#include "framework/EventManager.h"
#include "framework/analytics/clients/AnalyticsClients.h"
#include "support/AnalyticsRecords.h"
#include "support/DataFolderFixture.h"

using namespace Norvane::Framework;
using namespace Norvane::Framework::Analytics;
using namespace Norvane::Framework::Analytics::Events;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {
// Gives the common parameters known values: the session number and install time are fixed, and the
// session time can be set between sends.
struct FakeTracker : Utils::ISessionTracker {
    float time = 0;
    float SessionTime() const override { return time; }
    int64_t SessionId() const override { return 9; }
    int SessionNumber() const override { return 4; }
    // Day 7 and month 3 differ, so swapping them in the formatted install_time would fail the
    // comparison.
    DateTime InstallTime() const override { return DateTime::FromParts(2026, 3, 7, 10, 0, 0, 0, DateTime::Kind::Local); }
};

// A provider whose readiness the test controls; it keeps what it was sent.
struct FakeProvider : IAnalyticsProvider {
    bool ready = false;
    std::string id;
    std::vector<std::shared_ptr<const IAnalyticsEvent>> sent;
    bool Initialized() const override { return ready; }
    void Init(const std::string& customUserId) override { id = customUserId; }
    // The reference may point at a temporary of the sender, so a Copy() is kept for checks made
    // after the send has returned.
    void Send(const IAnalyticsEvent& data) override { sent.push_back(data.Copy()); }
};

// Starts from the default configuration and replaces the log switch and the queue bound.
AnalyticsConfig Config(bool log, int bound) {
    AnalyticsConfig c;
    c._enableLog = log;
    c._maxPendingEvents = bound;
    return c;
}

OnAnalyticsMatchStart Start(int level) {
    return OnAnalyticsMatchStart(OnAnalyticsMatchStart::ProgressionType::Level, level, "start", "none", 0, 0);
}

// Needs a record with an int32_t under "level": the result of Find is dereferenced directly, and
// std::get throws on another type.
int LevelOf(const IAnalyticsEvent& e) { return std::get<int32_t>(*e.DataAsDictionary()->Find("level")); }
}  // namespace

TEST(AnalyticsManager, AddsCommonParametersInOrder) {
    EventManager em;
    FakeTracker tracker;
    tracker.time = 1500.5f;
    auto p = std::make_shared<FakeProvider>();
    // Ready before the first send, so the record goes straight to the provider and not through the
    // queue.
    p->ready = true;
    AnalyticsManager manager(em, tracker, Config(false, 50), {p});
    em.Send(OnAnalyticsMatchComplete(OnAnalyticsMatchComplete::ProgressionType::Level, 4, "win", 0));
    ASSERT_EQ(p->sent.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& [k, v] : *p->sent[0]->DataAsDictionary()) keys.push_back(k);
    // The record's own three keys come first, and the manager appends its four after them in a
    // fixed order.
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "reason", "score", "game_version", "session_time",
                                              "session_number", "install_time"}));
    const auto& m = *p->sent[0]->DataAsDictionary();
    EXPECT_EQ(std::get<std::string>(*m.Find("game_version")), Engine::ApplicationInfo::Version());
    EXPECT_FLOAT_EQ(std::get<float>(*m.Find("session_time")), 1500.5f);
    EXPECT_EQ(std::get<int32_t>(*m.Find("session_number")), 4);
    EXPECT_EQ(std::get<std::string>(*m.Find("install_time")), "07/03/2026");
}

TEST(AnalyticsManager, BoundedQueueFlushesInOrderAheadOfTheNextReport) {
    LogCapture log;
    EventManager em;
    FakeTracker tracker;
    auto p = std::make_shared<FakeProvider>();
    AnalyticsManager manager(em, tracker, Config(true, 50), {p});
    manager.InitializeProviders("hash", CustomUserIdType::DeviceUniqueIdentifier);
    EXPECT_EQ(p->id, "hash");
    // 51 sends meet a bound of 50. The queue is full when level 51 arrives, so that report is the
    // one lost: the checks below find levels 1 to 50 and then 100.
    for (int i = 1; i <= 51; ++i) {
        tracker.time = static_cast<float>(i);
        em.Send(Start(i));
    }
    EXPECT_EQ(manager.PendingCount(), 50u);
    EXPECT_TRUE(p->sent.empty());
    // Logging is on, but queuing a report does not write this text; it appears once the queue is
    // flushed.
    EXPECT_FALSE(log.ContainsText("pended"));
    p->ready = true;
    // 999 differs from the queued times 1 to 50, so a session time read at the flush instead of at
    // queuing would be noticed.
    tracker.time = 999;
    // Nothing tells the manager that the provider became ready. It finds out during this Send,
    // empties the queue first and then delivers level 100.
    em.Send(Start(100));
    // The 50 queued reports plus the one that set off the flush.
    ASSERT_EQ(p->sent.size(), 51u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(LevelOf(*p->sent[i]), i + 1);
        // A queued report keeps the session time of the moment it was queued.
        EXPECT_FLOAT_EQ(std::get<float>(*p->sent[i]->DataAsDictionary()->Find("session_time")), i + 1.0f);
    }
    EXPECT_EQ(LevelOf(*p->sent[50]), 100);
    EXPECT_TRUE(log.Contains("[AnalyticsManager] Sent 50 pended events", LogLevel::Info));
    EXPECT_EQ(manager.PendingCount(), 0u);
    p->ready = false;  // latched: never queues again
    em.Send(Start(101));
    EXPECT_EQ(p->sent.size(), 52u);
}

TEST(AnalyticsManager, NoProvidersDeliversToNobodyAndLogsNothingWhenOff) {
    LogCapture log;
    EventManager em;
    FakeTracker tracker;
    AnalyticsConfig none = Config(false, 50);
    none.enabledAnalytics.clear();
    // Without a provider list as an argument, the manager builds its providers from the
    // configuration, which enables none here.
    AnalyticsManager manager(em, tracker, none);
    EXPECT_TRUE(manager.Providers().empty());
    em.Send(Start(1));
    em.Send(Start(2));
    // With no provider to wait for, reports do not pile up in the queue.
    EXPECT_EQ(manager.PendingCount(), 0u);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(AnalyticsManager, SameRecordTwiceFailsOnTheDuplicateKey) {
    EventManager em;
    FakeTracker tracker;
    AnalyticsManager manager(em, tracker, Config(false, 50), {});
    const auto report = Start(1);
    // The common parameters are written into the map of the record itself, even though there is no
    // provider to receive it.
    em.Send(report);
    try {
        // The shared map still holds "game_version" from the first send, so the second Add throws,
        // and the exception travels through Send to the sender. A record can therefore be sent
        // once; a repeated report needs a new record.
        em.Send(report);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("game_version"), std::string::npos);
    }
}

namespace {
// Points resource loading at the source assets, so that AnalyticsConfig::Load() reads the
// project's configuration, and puts recording clients in place of real services. TearDown restores
// the saved root, so tests that run later find their own assets.
struct ConfiguredManagerTest : DataFolderFixture {
    std::filesystem::path previousAssets;
    void SetUp() override {
        DataFolderFixture::SetUp();
        AnalyticsClients::SetCurrent(AnalyticsClients::Recording());
        previousAssets = Engine::Resources::Root();
        Engine::Resources::SetRoot(ZELBO_SOURCE_ASSETS);
        // The cache is cleared after each change of root, otherwise an asset loaded under the
        // other root could still be served.
        Engine::Resources::ClearCache();
    }
    void TearDown() override {
        Engine::Resources::SetRoot(previousAssets);
        Engine::Resources::ClearCache();
        AnalyticsClients::SetCurrent(AnalyticsClients::Recording());
        DataFolderFixture::TearDown();
    }
};
}  // namespace

// All four services: reports made while the Facebook client is still starting wait, then reach every
// service in order ahead of the next report.
TEST_F(ConfiguredManagerTest, AllServicesReceiveQueuedReportsInOrder) {
    EventManager em;
    FakeTracker tracker;
    const AnalyticsConfig config = *AnalyticsConfig::Load();
    AnalyticsManager manager(em, tracker, config);
    ASSERT_EQ(manager.Providers().size(), 4u);
    manager.InitializeProviders("hash", CustomUserIdType::DeviceUniqueIdentifier);
    em.Send(Start(1));
    em.Send(OnAnalyticsMatchComplete(OnAnalyticsMatchComplete::ProgressionType::Level, 1, "win", 0));
    // The queue belongs to the manager, so one client that is still starting holds the reports
    // back for the other three services too.
    EXPECT_EQ(manager.PendingCount(), 2u);
    for (int frame = 0; frame < 3; ++frame) AnalyticsClients::Tick();
    em.Send(Start(2));

    const auto fb = CallsNamed(ReadRecord(dir.path, "facebook"), "LogAppEvent");
    ASSERT_EQ(fb.size(), 3u);
    EXPECT_EQ(fb[0]["logEvent"], "match_start");
    EXPECT_EQ(fb[1]["logEvent"], "match_complete");
    EXPECT_EQ(fb[2]["parameters"]["level"], 2);
    // The id given to InitializeProviders leads the parameters, ahead of those of the record.
    EXPECT_EQ(fb[0]["parameters"].begin().key(), "custom_user_id");
    const auto ga = CallsNamed(ReadRecord(dir.path, "gameanalytics"), "AddProgressionEvent");
    ASSERT_EQ(ga.size(), 3u);
    EXPECT_EQ(ga[0]["status"], "Start");
    // The level is padded with zeros to five digits, so 1 becomes 00001.
    EXPECT_EQ(ga[0]["progression02"], "00001");
    EXPECT_EQ(ga[1]["status"], "Complete");
    EXPECT_EQ(ga[2]["progression02"], "00002");
    const auto af = CallsNamed(ReadRecord(dir.path, "appsflyer"), "SendEvent");
    ASSERT_EQ(af.size(), 3u);
    // AppsFlyer gets its values as text, so session number 4 is compared with a string.
    EXPECT_EQ(af[0]["eventValues"]["session_number"], "4");
}
