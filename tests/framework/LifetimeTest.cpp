/*
 * Steps a test runtime frame by frame to check when framework components start, react and go away.
 * Each test gets a harness of its own, started on the scene "Splash", and builds its objects in
 * that active scene; the splash, scene load and dispatcher checks then depend on how many frames
 * the test runs. Singleton instances are reached through static calls, so the tests that create
 * one also destroy it and run one more frame before they end.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/scene/SceneLoader.h"
#include "framework/EventManager.h"
#include "framework/MainThreadDispatcher.h"
#include "framework/SingletonComponent.h"
#include "framework/SplashScreen.h"
#include "framework/utils/ApplicationStateReader.h"
#include "framework/utils/KeepAcrossScenes.h"
#include "framework/utils/events/ApplicationPauseEvent.h"
#include "support/Fixtures.h"

using namespace Norvane::Framework;

namespace LifetimeTestTypes {
struct Level : ILevelSceneSource {
    int GetSceneIndexToLoad() const override { return 1; }  // "Probe" in the fixture build list
};
struct Counter : SingletonComponent<Counter> {};
struct PauseListener {
    std::vector<bool> seen;
    void OnPause(const Utils::Events::ApplicationPauseEvent& e) { seen.push_back(e.Paused()); }
};
}  // namespace LifetimeTestTypes
using namespace LifetimeTestTypes;

namespace {
// SetUp uses a fatal assertion, and googletest skips the test body after one fails there, so no
// body runs with a null scene pointer.
struct LifetimeTest : ::testing::Test {
    Fixture::Harness h;
    Engine::Scene* scene = nullptr;
    void SetUp() override {
        ASSERT_TRUE(h.runtime->Start("Splash"));
        h.Frames(1);
        scene = h.runtime->Scenes().GetActiveScene();
    }
    // Runs frames until the level scene is active; the game time at which it became active.
    double RunUntilLevel(int maxFrames) {
        // The scene is looked at once after every frame, so the returned time is exact to one
        // frame. If the level never comes up the result is -1, which fails the lower bound in both
        // callers.
        for (int i = 0; i < maxFrames; ++i) {
            h.Frames(1);
            if (h.runtime->Scenes().GetActiveScene()->Name() == "Probe") return Engine::Time::GameTime();
        }
        return -1;
    }
    // Only the address of the level is stored, so the caller's object has to stay alive while
    // frames run.
    SplashScreen* MakeSplash(float videoLength, Level& level) {
        auto* video = scene->CreateObject("Video")->AddComponent<Engine::VideoPlayer>();
        video->length = videoLength;
        auto* splash = scene->CreateObject("Splash")->AddComponent<SplashScreen>();
        // AddComponent has already returned here, so these two fields are set after the component
        // was created but before the next frame. Code that runs during creation cannot rely on
        // them.
        splash->videoPlayer = video;
        splash->_levelLoader = &level;
        return splash;
    }
};
}  // namespace

TEST_F(LifetimeTest, SplashSwitchesShortlyAfterAShortVideo) {
    Level level;
    SplashScreen* splash = MakeSplash(3.0f, level);
    h.Frames(2);
    ASSERT_TRUE(splash->sceneLoad);  // preloading while the video plays
    // The forced switch is pending as a named delayed call even though the video is short; the
    // long video test below lets it fire.
    EXPECT_TRUE(splash->IsInvoking("ForceLoadScene"));
    // The frame limit has to cover the whole wait: to reach 3.2 s within 400 frames, a frame must
    // advance game time by at least 8 ms.
    const double switched = RunUntilLevel(400);
    EXPECT_GT(switched, 3.1);
    EXPECT_LT(switched, 3.2);
    EXPECT_EQ(h.runtime->Scenes().History().back(), "Probe");
}

TEST_F(LifetimeTest, SplashForcesTheSwitchDuringALongVideo) {
    Level level;
    MakeSplash(8.0f, level);
    // The video would end at 8 s, so a switch between 5.0 and 5.1 s can only come from the forced
    // load, not from the end of playback.
    const double switched = RunUntilLevel(600);
    EXPECT_GT(switched, 5.0);
    EXPECT_LT(switched, 5.1);
}

TEST_F(LifetimeTest, PauseAndResumeReachTheEventManager) {
    EventManager em;
    PauseListener listener;
    // The handler is held in a variable because connecting and disconnecting must both name the
    // same binding. It refers to the local listener, so it has to be disconnected before the
    // listener goes out of scope.
    const auto handler =
        EventHandler<Utils::Events::ApplicationPauseEvent>::Bind(&listener, &PauseListener::OnPause, "OnPause");
    em.Connect<Utils::Events::ApplicationPauseEvent>(handler);
    auto* reader = scene->CreateObject("Managers")->AddComponent<Utils::ApplicationStateReader>();
    reader->Init(&em);
    // No frame runs between these calls and the check, so each notice must reach the listener
    // inside SetPaused itself, in the order of the calls.
    h.runtime->SetPaused(true);
    h.runtime->SetPaused(false);
    EXPECT_EQ(listener.seen, (std::vector<bool>{true, false}));
    em.Disconnect<Utils::Events::ApplicationPauseEvent>(handler);
    reader->Init(nullptr);  // the manager goes before the runtime's quit notice reaches the reader
}

TEST_F(LifetimeTest, KeptObjectsSurviveASceneLoad) {
    scene->CreateObject("Kept")->AddComponent<Utils::KeepAcrossScenes>();
    scene->CreateObject("Dropped");
    h.runtime->Scenes().LoadScene("Probe");
    h.Frames(2);
    auto& world = h.runtime->GetWorld();
    // A kept object is moved into the world's separate kept scene, so it is looked for there and
    // not in the newly active scene.
    EXPECT_NE(world.KeptScene().Find("Kept"), nullptr);
    EXPECT_EQ(h.runtime->Scenes().GetActiveScene()->Find("Dropped"), nullptr);
}

TEST_F(LifetimeTest, SingletonCreatesOnceAndDropsSecondCopies) {
    Counter* first = Counter::instance();
    ASSERT_NE(first, nullptr);
    // The generated object's name is the qualified type name in angle brackets, with dots in place
    // of the C++ scope separators.
    EXPECT_EQ(first->Object()->Name(), "<LifetimeTestTypes.Counter>");
    EXPECT_EQ(Counter::instance(), first);
    EXPECT_EQ(first->Object()->GetScene(), &h.runtime->GetWorld().KeptScene());
    auto* other = scene->CreateObject("Other");
    Counter* second = other->AddComponent<Counter>();
    // The second copy is destroyed before AddComponent returns, without a frame in between. Only
    // the component goes; the object that carried it stays, as it may hold other components.
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_FALSE(other->IsDestroyed());
    h.Frames(1);
    EXPECT_EQ(Counter::instance(), first);
    // Once the first instance is destroyed and a frame has passed, instance() must create a new
    // one and not hand back null or stay blocked.
    first->Object()->Destroy();
    h.Frames(1);
    Counter* again = Counter::instance();
    EXPECT_NE(again, nullptr);
    again->Object()->Destroy();
    h.Frames(1);
}

TEST_F(LifetimeTest, DispatcherRunsWorkFromOtherThreadsOnTheMainThread) {
    // The dispatcher is brought up on the main thread before the worker uses the static Enqueue.
    ASSERT_NE(MainThreadDispatcher::instance(), nullptr);
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> ran;
    std::thread worker([&] {
        MainThreadDispatcher::Enqueue([&] {
            ran.push_back(std::this_thread::get_id() == mainThread ? "first on main" : "first elsewhere");
            MainThreadDispatcher::Enqueue([&] { ran.push_back("queued by first"); });
        });
    });
    // Joining first guarantees that the work is queued before the frame below. The list needs no
    // lock, since both queued functions are expected to run on the main thread.
    worker.join();
    EXPECT_TRUE(ran.empty());
    // One frame must run both entries: work queued by a running entry is still handled in the same
    // frame.
    h.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first on main", "queued by first"}));
    MainThreadDispatcher::instance()->Object()->Destroy();
    h.Frames(1);
}

// A component that moves its root into the kept scene while its scene is created must not make the
// next root miss its creation phases.
TEST_F(LifetimeTest, KeepingARootWhileItsSceneActivatesSkipsNoOtherRoot) {
    // The journal is shared by all probes, so an old "next:Awake" entry would let the check below
    // pass without proof.
    Fixture::PhaseProbe::Journal().clear();
    Engine::Scene& s = h.runtime->GetWorld().AddScene("T", -1, "");
    Engine::SceneLoader::BuildScene(s, nlohmann::json::parse(R"({"objects": [
        {"name": "Kept", "components": [{"type": "KeepAcrossScenes"}]},
        {"name": "Next", "components": [{"type": "Fixture.PhaseProbe", "label": "next"}]}
    ]})"), "scene.json");
    // Activation runs the creation phases. "Kept" must come first: with roots at 0 and 1, its
    // departure moves "Next" to 0, and a plain index walk going on to 1 would miss it.
    h.runtime->GetWorld().ActivateScene(s);
    EXPECT_NE(h.runtime->GetWorld().KeptScene().Find("Kept"), nullptr);
    EXPECT_NE(std::find(Fixture::PhaseProbe::Journal().begin(), Fixture::PhaseProbe::Journal().end(), "next:Awake"),
              Fixture::PhaseProbe::Journal().end());
    h.runtime->GetWorld().UnloadScene(s);
}
