/*
 * Checks the analytics event records on their own, with no manager or provider involved. Each
 * record lays out its constructor arguments as an ordered parameter map, and the tests read back
 * the event name, the key order and the typed values. The map is held through a shared pointer, so
 * a copied record, or the caller who supplied a map, sees the same entries. That matters to code
 * that adds parameters later, because adding a key that is already there throws.
 */
#include <gtest/gtest.h>

#include "framework/analytics/events/OnAnalyticsAdClick.h"
#include "framework/analytics/events/OnAnalyticsAdImpression.h"
#include "framework/analytics/events/OnAnalyticsAdRewarded.h"
#include "framework/analytics/events/OnAnalyticsCustomEvent.h"
#include "framework/analytics/events/OnAnalyticsMatchComplete.h"
#include "framework/analytics/events/OnAnalyticsMatchStart.h"

using namespace Norvane::Framework::Analytics;
using namespace Norvane::Framework::Analytics::Events;

namespace {
// Collects the keys in the map's own order, without sorting, because the tests compare order as
// well as content.
std::vector<std::string> Keys(const ParameterMap& m) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : m) keys.push_back(k);
    return keys;
}
}  // namespace

TEST(AnalyticsEvents, MatchStartMapInOrderWithProgressionKey) {
    OnAnalyticsMatchStart level(OnAnalyticsMatchStart::ProgressionType::Level, 7, "start", "none", 0, 0);
    EXPECT_EQ(level.EventName(), "match_start");
    const auto& m = *level.DataAsDictionary();
    EXPECT_EQ(Keys(m), (std::vector<std::string>{"level", "reason", "currency_type", "currency_total",
                                                 "currency_collected"}));
    EXPECT_EQ(std::get<int32_t>(*m.Find("level")), 7);
    EXPECT_EQ(std::get<std::string>(*m.Find("currency_type")), "none");
    // The progression type picks the first key: Level stores the 7 under "level", while Rounds
    // stores the same number under "rounds".
    OnAnalyticsMatchStart rounds(OnAnalyticsMatchStart::ProgressionType::Rounds, 7, "start", "none", 0, 0);
    EXPECT_EQ(rounds.DataAsDictionary()->front().first, "rounds");
}

TEST(AnalyticsEvents, AdRecordsMapOrderAndFields) {
    OnAnalyticsAdClick click("S", "P", 2, 9);
    EXPECT_EQ(Keys(*click.DataAsDictionary()),
              (std::vector<std::string>{"screen", "placement_id", "ads_session", "ads_lifetime"}));
    EXPECT_EQ(std::get<int32_t>(*click.DataAsDictionary()->Find("ads_lifetime")), 9);
    OnAnalyticsAdRewarded rewarded("S", "P");
    // This record keeps its placement id out of the map, so providers that need it read
    // PlacementId() instead.
    EXPECT_EQ(Keys(*rewarded.DataAsDictionary()), (std::vector<std::string>{"screen"}));
    EXPECT_EQ(rewarded.PlacementId(), "P");
    OnAnalyticsAdImpression imp("ad_impression", 0.25, "USD", std::nullopt, "np", "unit");
    EXPECT_EQ(imp.EventName(), "ad_impression");
    EXPECT_EQ(Keys(*imp.DataAsDictionary()), (std::vector<std::string>{"floor_revenue", "currency", "adunit_name",
                                                                       "network_placement_id", "precision"}));
    EXPECT_DOUBLE_EQ(std::get<double>(*imp.DataAsDictionary()->Find("floor_revenue")), 0.25);
    // The std::nullopt argument keeps its key and is stored as an empty value, so the key list has
    // the same length with or without it.
    EXPECT_TRUE(IsEmptyValue(*imp.DataAsDictionary()->Find("precision")));
}

TEST(AnalyticsEvents, CopiesAndCustomEventsShareTheMap) {
    auto callerMap = std::make_shared<ParameterMap>(ParameterMap{{"id", 0}, {"price", 200}});
    OnAnalyticsCustomEvent custom("skin_bought", callerMap);
    // The event holds the caller's own map, not a copy, so what is added here shows up in
    // callerMap.
    custom.DataAsDictionary()->Add("game_version", std::string("1.0"));
    EXPECT_TRUE(callerMap->ContainsKey("game_version"));

    OnAnalyticsMatchComplete win(OnAnalyticsMatchComplete::ProgressionType::Level, 1, "win", 0);
    const OnAnalyticsMatchComplete copy = win;
    // The copy is const, but that covers the pointer and not the map behind it, so Add still works
    // and win sees the new entry.
    copy.DataAsDictionary()->Add("session_number", 3);
    EXPECT_TRUE(win.DataAsDictionary()->ContainsKey("session_number"));
    EXPECT_THROW(win.DataAsDictionary()->Add("session_number", 4), std::invalid_argument);
}

TEST(AnalyticsEvents, MissingStringEntersEmptyValue) {
    // A missing reason does not drop the "reason" key, so Find still returns an entry that can be
    // dereferenced.
    OnAnalyticsMatchComplete quit(OnAnalyticsMatchComplete::ProgressionType::Level, 2, std::nullopt, 0);
    EXPECT_TRUE(IsEmptyValue(*quit.DataAsDictionary()->Find("reason")));
    OnAnalyticsMatchComplete blank(OnAnalyticsMatchComplete::ProgressionType::Level, 2, "", 0);
    EXPECT_EQ(std::get<std::string>(*blank.DataAsDictionary()->Find("reason")), "");
}
