#include "framework/analytics/AnalyticsConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"
#include "framework/ServiceLocator.h"
#include "framework/SaveSystemJson.h"
#include "framework/utils/DebugPanelDataResolver.h"
#include "framework/utils/DebugPanelOptions.h"
#include "support/DataFolderFixture.h"

using namespace Norvane::Framework;
using namespace Norvane::Framework::Analytics;
using namespace Norvane::Framework::Utils;
using nlohmann::json;

TEST(AnalyticsConfig, DefaultsAndFileFields) {
    const AnalyticsConfig fresh;
    EXPECT_FALSE(fresh.EnableLog());
    EXPECT_EQ(fresh.MaxPendingEvents(), 50);
    EXPECT_EQ(fresh.enabledAnalytics, std::vector<EnabledAnalytics>{EnabledAnalytics::EngineAnalytics});
    EXPECT_EQ(fresh.AppsFlyerConfig().CurrencyCode(), "USD");
    EXPECT_EQ(fresh.AppsFlyerConfig()._iosAppId, "your app id without id prefix");
    EXPECT_EQ(fresh.AppsFlyerConfig().DevKey(), "");

    const auto config = AnalyticsConfig::FromJson(
        json::parse(R"({"_enableLog":true,"_maxPendingEvents":5,"enabledAnalytics":["GameAnalytics",3,7],
                       "_appsFlyerConfig":{"_devKey":"k","_isDebug":true}})"),
        "test.json");
    EXPECT_TRUE(config.EnableLog());
    EXPECT_EQ(config.MaxPendingEvents(), 5);
    EXPECT_EQ(config.enabledAnalytics.size(), 3u);
    EXPECT_EQ(config.enabledAnalytics[1], EnabledAnalytics::AppsFlyer);
    EXPECT_EQ(config.AppsFlyerConfig().DevKey(), "k");
    EXPECT_TRUE(config.AppsFlyerConfig().IsDebug());
    EXPECT_EQ(config.AppsFlyerConfig().CurrencyCode(), "USD");

    const auto shipped = AnalyticsConfig::LoadResource(ZELBO_SOURCE_ASSETS);
    EXPECT_EQ(shipped.enabledAnalytics.size(), 4u);
}

TEST(AnalyticsConfig, BadFieldsNameFileAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"_enableLog":1})", "test.json: field \"_enableLog\" must be true or false"},
        {R"({"enabledAnalytics":["Nope"]})", "test.json: field \"enabledAnalytics[0]\" names no known service: Nope"},
        {R"({"_appsFlyerConfig":{"_devKey":3}})", "test.json: _appsFlyerConfig: field \"_devKey\" must be a string"},
        {R"([1])", "test.json: the analytics configuration must be a JSON object"},
    };
    for (const auto& [text, message] : cases) {
        try {
            AnalyticsConfig::FromJson(json::parse(text), "test.json");
            ADD_FAILURE() << text;
        } catch (const AnalyticsConfigError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    EXPECT_THROW(AnalyticsConfig::LoadFile("/nonexistent/AnalyticsConfig.json"), AnalyticsConfigError);
}

namespace {
struct DebugPanelTest : DataFolderFixture {
    void SetUp() override {
        DataFolderFixture::SetUp();
        ServiceLocator::ClearAllForTests();
    }
    void TearDown() override {
        ServiceLocator::ClearAllForTests();
        DebugPanelOptions::Current() = DebugPanelOptions{};
        DataFolderFixture::TearDown();
    }
};
}  // namespace

TEST_F(DebugPanelTest, ResolverFillsOptions) {
    DebugPanelDataResolver resolver({EnabledAnalytics::GameAnalytics, EnabledAnalytics::AppsFlyer});
    resolver.UpdateUserId("abc123", CustomUserIdType::DeviceUniqueIdentifier);
    const auto& o = DebugPanelOptions::Current();
    EXPECT_EQ(o.UserId(), "abc123");
    EXPECT_EQ(o.UserIdType(), CustomUserIdType::DeviceUniqueIdentifier);
    EXPECT_FALSE(o.EngineAnalyticsEnabled());
    EXPECT_FALSE(o.FacebookAnalyticsEnabled());
    EXPECT_TRUE(o.GameAnalyticsEnabled());
    EXPECT_TRUE(o.AppsFlyerEnabled());
    const auto options = o.Options();
    ASSERT_EQ(options.size(), 6u);
    EXPECT_EQ(options[1], (std::pair<std::string, std::string>{"UserIdType", "DeviceUniqueIdentifier"}));
    EXPECT_EQ(options[4], (std::pair<std::string, std::string>{"GameAnalyticsEnabled", "True"}));
}

TEST_F(DebugPanelTest, RemoveAllSavedDataEmptiesTheSaveFileOrWarns) {
    {
        Engine::LogCapture log;
        DebugPanelOptions::Current().RemoveAllSavedData();
        EXPECT_TRUE(log.Contains("not found!", Engine::LogLevel::Warning));
        EXPECT_TRUE(log.Contains("Save system not found", Engine::LogLevel::Warning));
    }
    auto save = std::make_shared<SaveSystemJson>();
    save->SetValue("sessionNumber", 2);
    ServiceLocator::Instance().RegisterService<ISaveSystem>(save);
    auto actions = DebugPanelOptions::Current().Actions();
    ASSERT_EQ(actions.size(), 1u);
    actions[0].run();
    EXPECT_TRUE(save->Dictionary().empty());
    EXPECT_EQ(Engine::ReadWholeFile(dir.path / "SaveData").value(), "{}");
}
