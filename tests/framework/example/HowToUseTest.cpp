/*
 * Runs the example component in a scene of a running harness and checks that its tour of the
 * framework leaves visible effects: stored values, log lines from event handlers and analytics
 * reports. SetUp follows a fixed order: state left by other tests is reset, the runtime starts,
 * the asset root is set, and the GameInitializer component is added before the example.
 */
#include "framework/example/HowToUse.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "framework/GameInitializer.h"
#include "framework/ServiceLocator.h"
#include "framework/analytics/clients/AnalyticsClients.h"
#include "framework/example/SomeEvents.h"
#include "support/AnalyticsRecords.h"
#include "support/Fixtures.h"

using namespace Norvane::Framework;

namespace {
struct HowToUseTest : ::testing::Test {
    Fixture::Harness h;
    // Borrowed from the scene object it was added to.
    HowToUse* example = nullptr;
    void SetUp() override {
        GameInitializer::ResetForTests();
        Analytics::AnalyticsClients::SetCurrent(Analytics::AnalyticsClients::Recording());
        // A failed assertion in SetUp makes the framework skip the test body, so example is not
        // used while still null.
        ASSERT_TRUE(h.runtime->Start("Splash"));
        h.Frames(1);
        Engine::Resources::SetRoot(ZELBO_SOURCE_ASSETS);
        Engine::Resources::ClearCache();
        auto* scene = h.runtime->Scenes().GetActiveScene();
        scene->CreateObject("GameInitializer")->AddComponent<GameInitializer>();
        example = scene->CreateObject("Example")->AddComponent<HowToUse>();
        h.Frames(1);
    }
    void TearDown() override {
        GameInitializer::ResetForTests();
        Engine::Resources::ClearCache();
    }
};
}  // namespace

TEST_F(HowToUseTest, ExamplesExerciseEveryService) {
    Engine::LogCapture log;
    example->Examples();
    EXPECT_TRUE(log.Contains("latestLevel: 0", Engine::LogLevel::Info));
    EXPECT_TRUE(log.Contains("6", Engine::LogLevel::Info));
    std::shared_ptr<ISaveSystem> save;
    ASSERT_TRUE(ServiceLocator::Instance().TryGetService(save));
    // The fallbacks differ from the expected values, 0 against 1 and true against false, so these
    // checks pass only if Examples() stored something.
    EXPECT_EQ(save->GetValue<int>("latestLevel", 0), 1);
    EXPECT_FALSE(save->GetValue<bool>("hapticsEnabled", true));
    std::shared_ptr<IEventManager> em;
    ServiceLocator::Instance().TryGetService(em);
    // Examples() has already logged "6", so the log is emptied to make sure that the messages
    // below come from the new events.
    log.Clear();
    em->SendEnum(SomeEvents::GameEnded);
    EXPECT_TRUE(log.Contains("Game Ended", Engine::LogLevel::Info));
    // The handler logs the sum of the two numbers, 2 + 4 = 6.
    em->Send(TestEvent(2, 4));
    EXPECT_TRUE(log.Contains("6", Engine::LogLevel::Info));

    // The reports reach the services once every client is ready (Facebook a few frames later).
    h.Frames(4);
    em->Send(Analytics::Events::OnAnalyticsMatchStart(Analytics::Events::OnAnalyticsMatchStart::ProgressionType::Level,
                                                      1, "start", "none", 0, 0));
    const auto fb = CallsNamed(ReadRecord(h.data.path, "facebook"), "LogAppEvent");
    // Three reports waited from Examples(), and the match start sent just now is the fourth.
    ASSERT_EQ(fb.size(), 4u);
    EXPECT_EQ(fb[2]["logEvent"], "skin_bought");

    log.Clear();
    example->Examples();  // a second run reads what the first stored
    EXPECT_TRUE(log.Contains("latestLevel: 1", Engine::LogLevel::Info));
    // Examples() has run twice, so each handler is disconnected twice. Binding the same object and
    // method again describes the handler to remove.
    em->Disconnect<TestEvent>(EventHandler<TestEvent>::Bind(example, &HowToUse::TestEventHappened, "TestEventHappened"));
    em->Disconnect<TestEvent>(EventHandler<TestEvent>::Bind(example, &HowToUse::TestEventHappened, "TestEventHappened"));
    em->Disconnect(SomeEvents::GameEnded, SimpleEventHandler::Bind(example, &HowToUse::GameEnded, "GameEnded"));
    em->Disconnect(SomeEvents::GameEnded, SimpleEventHandler::Bind(example, &HowToUse::GameEnded, "GameEnded"));
}
