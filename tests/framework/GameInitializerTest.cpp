/*
 * Runs the game's start-up component inside a real runtime and checks the services, save file and
 * analytics records it leaves behind. Run stands for one launch of the program: it drops the
 * previous runtime and the initializer's static state but keeps the data folder, so calling it
 * again acts as a restart with the same saved data. The tests then read the save file, the service
 * locator or the objects kept across scenes.
 */
#include "framework/GameInitializer.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileIO.h"
#include "engine/scene/Resources.h"
#include "framework/ServiceLocator.h"
#include "framework/analytics/clients/AnalyticsClients.h"
#include "framework/utils/ApplicationStateReader.h"
#include "framework/utils/DebugPanelOptions.h"
#include "support/AnalyticsRecords.h"
#include "support/Fixtures.h"

using namespace Norvane::Framework;
using nlohmann::json;

namespace {
struct GameInitializerTest : ::testing::Test {
    std::unique_ptr<Fixture::Harness> h;
    TempDir data;

    void SetUp() override { GameInitializer::ResetForTests(); }
    void TearDown() override {
        // The runtime goes first, while the state its objects may use still exists; the static
        // state and the shared options are cleared after it so that nothing leaks into the next
        // test.
        h.reset();
        GameInitializer::ResetForTests();
        Utils::DebugPanelOptions::Current() = Utils::DebugPanelOptions{};
        Engine::Resources::ClearCache();
    }
    // One process run: a runtime over the same data folder, with a start-up component in the first scene.
    Engine::Scene& Run(bool analytics = true, int frames = 1) {
        // Ends the previous launch before the static state is cleared. A scene reference returned
        // by an earlier Run is invalid from here on.
        h.reset();
        GameInitializer::ResetForTests();
        h = std::make_unique<Fixture::Harness>();
        Engine::DataFolder::SetPath(data.path);
        Analytics::AnalyticsClients::SetCurrent(Analytics::AnalyticsClients::Recording());
        EXPECT_TRUE(h->runtime->Start("Splash"));
        h->Frames(1);
        Engine::Resources::SetRoot(ZELBO_SOURCE_ASSETS);  // the shipped analytics configuration
        // Drops what was cached under the earlier root, so that resources are loaded from the new
        // one.
        Engine::Resources::ClearCache();
        Engine::Scene& scene = *h->runtime->Scenes().GetActiveScene();
        // Created by hand because the analytics flag must be set before the component is added.
        // The raw pointer owns the object until the next statement hands it to the scene.
        auto* init = std::make_unique<GameInitializer>().release();
        init->_initializeAnalytics = analytics;
        scene.CreateObject("GameInitializer")->AddComponent(std::unique_ptr<Engine::SceneComponent>(init),
                                                           &Engine::TypeOf<GameInitializer>());
        h->Frames(frames);
        return scene;
    }
    json Save() { return json::parse(Engine::ReadWholeFile(data.path / "SaveData").value()); }
};
}  // namespace

TEST_F(GameInitializerTest, FirstRunBuildsRegistersAndWritesTheSaveFile) {
    Run();
    std::shared_ptr<IEventManager> em;
    std::shared_ptr<ISaveSystem> save;
    std::shared_ptr<Utils::ISessionTracker> tracker;
    std::shared_ptr<Native::NativePlugin> native;
    ASSERT_TRUE(ServiceLocator::Instance().TryGetService(em));
    ASSERT_TRUE(ServiceLocator::Instance().TryGetService(save));
    ASSERT_TRUE(ServiceLocator::Instance().TryGetService(tracker));
    ASSERT_TRUE(ServiceLocator::Instance().TryGetService(native));
    EXPECT_EQ(tracker->SessionNumber(), 1);

    const json file = Save();
    EXPECT_EQ(file.at("sessionNumber"), "1");
    // The save file stores each value as a string of JSON text, so it has to be parsed a second
    // time to lose its quotes.
    const std::string id = json::parse(file.at("customUserId").get<std::string>());
    EXPECT_EQ(id.size(), 64u);
    EXPECT_TRUE(DateTime::ParseIso8601(json::parse(file.at("installDate").get<std::string>()).get<std::string>()));

    auto* managers = h->runtime->GetWorld().KeptScene().Find("Managers");
    ASSERT_NE(managers, nullptr);
    EXPECT_NE(managers->GetComponent<Utils::ApplicationStateReader>(), nullptr);
    EXPECT_EQ(Utils::DebugPanelOptions::Current().UserId(), id);
    EXPECT_TRUE(Utils::DebugPanelOptions::Current().FacebookAnalyticsEnabled());
    // Every provider was initialised with the id inside start-up.
    const auto ga = ReadRecord(data.path, "gameanalytics");
    ASSERT_FALSE(ga.empty());
    // An ordered object also compares key order, so call must be written before customId. Being
    // entry 0, the id must be set before any other recorded call.
    EXPECT_EQ(ga[0], (nlohmann::ordered_json{{"call", "SetCustomId"}, {"customId", id}}));
    EXPECT_EQ(CallsNamed(ReadRecord(data.path, "appsflyer"), "SetCustomerUserId").at(0)["id"], id);
}

TEST_F(GameInitializerTest, LaterCopiesStayInertEvenBeforeTheFirstFrame) {
    Engine::Scene& scene = Run(true, 0);  // the first copy has not had its first frame yet
    // Already true with no frame run, so the work is claimed when the component is added and not
    // on its first update.
    EXPECT_TRUE(GameInitializer::Initialized());
    const auto* first = GameInitializer::Built().saveSystem.get();
    scene.CreateObject("Second")->AddComponent<GameInitializer>();
    h->Frames(2);
    // The same address shows that the second copy did not build a new save system; the session
    // number and the single Managers object confirm it.
    EXPECT_EQ(GameInitializer::Built().saveSystem.get(), first);
    EXPECT_EQ(Save().at("sessionNumber"), "1");
    int managers = 0;
    for (const auto& root : h->runtime->GetWorld().KeptScene().Roots()) managers += root->Name() == "Managers";
    EXPECT_EQ(managers, 1);
}

TEST_F(GameInitializerTest, ThreeRunsCountThreeAndKeepInstallDate) {
    Run();
    const std::string install = Save().at("installDate");
    const std::string id = Save().at("customUserId");
    Run();
    Run();
    // Each launch adds one to the number found in the folder, while the install date and user id
    // are written once and then kept.
    EXPECT_EQ(Save().at("sessionNumber"), "3");
    EXPECT_EQ(Save().at("installDate"), install);
    EXPECT_EQ(Save().at("customUserId"), id);
}

TEST_F(GameInitializerTest, AnalyticsOffStillStoresTheUserId) {
    Run(false);
    EXPECT_EQ(GameInitializer::Built().analyticsConfig, nullptr);
    EXPECT_EQ(GameInitializer::Built().analyticsManager, nullptr);
    // The stored form includes the JSON quotes: 64 + 2 = 66 characters.
    EXPECT_EQ(Save().at("customUserId").get<std::string>().size(), 66u);
    EXPECT_EQ(Utils::DebugPanelOptions::Current().UserId(), "");
    EXPECT_FALSE(std::filesystem::exists(data.path / "analytics" / "gameanalytics.jsonl"));
}
