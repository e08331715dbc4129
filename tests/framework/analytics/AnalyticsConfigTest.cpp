/*
 * Covers the analytics config, from built-in defaults through file fields to load errors, and the
 * debug panel options that show analytics and user state. Config tests write a JSON file into a
 * temporary resource root and load it through the engine's resources. Panel tests work on the
 * shared options object and the service locator instead. Both kinds touch static state, so each
 * fixture puts it back afterwards.
 */
#include "framework/analytics/AnalyticsConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "support/TempDir.h"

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

namespace {
// Points the resources at a folder of the test's own and restores them afterwards.
struct ConfigFiles : ::testing::Test {
    TempDir assets;
    std::filesystem::path previous;
    // The old root must be read before it is replaced, or TearDown would have nothing to restore.
    // The cache is cleared with each change of root so that no asset loaded from the other folder
    // is served.
    void SetUp() override {
        previous = Engine::Resources::Root();
        Engine::Resources::SetRoot(assets.path);
        Engine::Resources::ClearCache();
    }
    void TearDown() override {
        Engine::Resources::SetRoot(previous);
        Engine::Resources::ClearCache();
    }
    void Write(const std::string& text) {
        std::filesystem::create_directories(assets.path / "Config");
        std::ofstream(assets.path / "Config" / "AnalyticsConfig.json") << text;
        // The file has the same name every time, so without this a later Load could return the
        // result of an earlier text.
        Engine::Resources::ClearCache();
    }
};
}  // namespace

TEST_F(ConfigFiles, DefaultsFileFieldsAndTheShippedRecord) {
    const AnalyticsConfig fresh;
    EXPECT_FALSE(fresh.EnableLog());
    EXPECT_EQ(fresh.MaxPendingEvents(), 50);
    EXPECT_EQ(fresh.enabledAnalytics, std::vector<EnabledAnalytics>{EnabledAnalytics::EngineAnalytics});
    EXPECT_EQ(fresh.AppsFlyerConfig().CurrencyCode(), "USD");
    EXPECT_EQ(fresh.AppsFlyerConfig()._iosAppId, "your app id without id prefix");
    EXPECT_EQ(fresh.AppsFlyerConfig().DevKey(), "");

    // Analytics entries may be given by name or by number, and 3 is read as AppsFlyer. The nested
    // config leaves out the currency code to show that absent fields keep their defaults.
    Write(R"({"type":"AnalyticsConfig","_enableLog":true,"_maxPendingEvents":5,
              "enabledAnalytics":["GameAnalytics",3,7],"_appsFlyerConfig":{"_devKey":"k","_isDebug":true}})");
    const auto config = AnalyticsConfig::Load();
    EXPECT_TRUE(config->EnableLog());
    EXPECT_EQ(config->MaxPendingEvents(), 5);
    ASSERT_EQ(config->enabledAnalytics.size(), 3u);
    EXPECT_EQ(config->enabledAnalytics[1], EnabledAnalytics::AppsFlyer);
    EXPECT_EQ(config->AppsFlyerConfig().DevKey(), "k");
    EXPECT_TRUE(config->AppsFlyerConfig().IsDebug());
    EXPECT_EQ(config->AppsFlyerConfig().CurrencyCode(), "USD");

    // From here on the shipped file is loaded; TearDown puts the root back even if a check fails.
    Engine::Resources::SetRoot(ZELBO_SOURCE_ASSETS);
    Engine::Resources::ClearCache();
    EXPECT_EQ(AnalyticsConfig::Load()->enabledAnalytics.size(), 4u);
}

TEST_F(ConfigFiles, BadFieldsNameFileAndField) {
    // Each broken text is paired with the part of the message that must point to its cause,
    // whether a wrong type, an unknown name, a nested field or a wrong outer shape.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type":"AnalyticsConfig","_enableLog":1})", "field '_enableLog'"},
        {R"({"type":"AnalyticsConfig","enabledAnalytics":["Nope"]})", "unknown value \"Nope\""},
        {R"({"type":"AnalyticsConfig","_appsFlyerConfig":{"_devKey":3}})", "field '_devKey'"},
        {R"([1])", "expected {\"type\": \"AnalyticsConfig\""},
    };
    for (const auto& [text, message] : cases) {
        Write(text);
        try {
            AnalyticsConfig::Load();
            // ADD_FAILURE records the miss without leaving the loop, so the remaining cases are
            // still tried.
            ADD_FAILURE() << text;
        } catch (const Engine::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find("AnalyticsConfig.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    // A missing file has to be reported as a load error too, and not replaced by a config made of
    // defaults.
    std::filesystem::remove(assets.path / "Config" / "AnalyticsConfig.json");
    Engine::Resources::ClearCache();
    EXPECT_THROW(AnalyticsConfig::Load(), Engine::LoadError);
}

namespace {
// The base fixture is set up first and taken down last. The locator therefore lets go of a
// registered save system before the base cleans up.
struct DebugPanelTest : DataFolderFixture {
    void SetUp() override {
        DataFolderFixture::SetUp();
        ServiceLocator::ClearAllForTests();
    }
    void TearDown() override {
        ServiceLocator::ClearAllForTests();
        // Current() returns a reference to the shared options, so assigning a fresh object wipes
        // the user id and flags that a test has left there.
        DebugPanelOptions::Current() = DebugPanelOptions{};
        DataFolderFixture::TearDown();
    }
};
}  // namespace

TEST_F(DebugPanelTest, ResolverFillsOptions) {
    // Constructing the resolver is enough to set the flags: listed services become true and the
    // others false. The user id arrives separately through UpdateUserId.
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
    // The panel shows everything as text, so the enum appears by its name and a flag as "True"
    // with a capital letter.
    EXPECT_EQ(options[1], (std::pair<std::string, std::string>{"UserIdType", "DeviceUniqueIdentifier"}));
    EXPECT_EQ(options[4], (std::pair<std::string, std::string>{"GameAnalyticsEnabled", "True"}));
}

TEST_F(DebugPanelTest, RemoveAllSavedDataEmptiesTheSaveFileOrWarns) {
    {
        Engine::LogCapture log;
        // With no save system registered this must not fail. It leaves two warnings, one in the
        // locator's wording and one from the options.
        DebugPanelOptions::Current().RemoveAllSavedData();
        EXPECT_TRUE(log.Contains("not found!", Engine::LogLevel::Warning));
        EXPECT_TRUE(log.Contains("Save system not found", Engine::LogLevel::Warning));
    }
    auto save = std::make_shared<SaveSystemJson>();
    // A stored value is needed first, or the empty dictionary below would prove nothing.
    save->SetValue("sessionNumber", 2);
    // It is registered under the interface because the panel's action has to find it through the
    // locator; the test keeps the concrete pointer to inspect the result.
    ServiceLocator::Instance().RegisterService<ISaveSystem>(save);
    auto actions = DebugPanelOptions::Current().Actions();
    ASSERT_EQ(actions.size(), 1u);
    // The removal is started through the action list, as a panel would do it, which also checks
    // that the entry is tied to the right function.
    actions[0].run();
    EXPECT_TRUE(save->Dictionary().empty());
    EXPECT_EQ(Engine::ReadWholeFile(dir.path / "SaveData").value(), "{}");
}
