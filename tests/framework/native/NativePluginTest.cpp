/*
 * Tests the haptics and screen layer without a JVM, at two levels. AndroidNative runs over a
 * recording bridge and a timer expired by hand, which shows the Java calls it makes and how one
 * cooldown drops pulses until the timer expires. NativePlugin runs over a counting base, which
 * shows that the stored switch and the device's support decide whether a pulse is forwarded. That
 * base must be installed with UseNativeBase before the plugin is constructed. One more test checks
 * that the real timer fires on a thread of its own.
 */
#include "framework/native/NativePlugin.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/FileIO.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/ScreenMetrics.h"
#include "framework/SaveSystemJson.h"
#include "framework/native/AndroidNative.h"
#include "framework/native/EditorNative.h"
#include "support/DataFolderFixture.h"

using namespace Norvane::Framework;
using namespace Norvane::Framework::Native;
using Engine::JavaValue;

namespace {
// A cooldown timer the test expires by hand, from another thread as the real one does.
struct ManualTimer : Engine::Timer {
    std::function<void()> handler;
    // Starts and stops are counted apart from the running flag, so a test can tell a timer that
    // never started from one that started and stopped.
    int starts = 0;
    int stops = 0;
    bool running = false;
    void SetElapsedHandler(std::function<void()> h) override { handler = std::move(h); }
    void Start() override {
        ++starts;
        running = true;
    }
    void Stop() override {
        ++stops;
        running = false;
    }
    // Joins the worker before returning, so the handler has finished and its effects are visible
    // to the test thread at the next check.
    void ExpireOnWorkerThread() {
        std::thread worker([this] { handler(); });
        worker.join();
    }
};

const std::string kHaptic = std::string(AndroidNative::kJavaPackage) + ".HapticActivityListener";
const std::string kScreen = std::string(AndroidNative::kJavaPackage) + ".ScreenPropertiesActivityListener";

struct AndroidNativeTest : ::testing::Test {
    // The order of these members matters: bridge and timer are initialised before native, whose
    // constructor takes the bridge and whose factory writes to timer.
    Engine::RecordingJavaBridge bridge;
    ManualTimer* timer = nullptr;
    // Ownership of the timer goes to native, and the fixture keeps a plain pointer to drive it,
    // valid as long as native holds the timer. The factory also checks that a cooldown of 200 ms
    // is requested.
    AndroidNative native{bridge, [this](std::chrono::milliseconds interval) {
                             EXPECT_EQ(interval.count(), 200);
                             auto t = std::make_unique<ManualTimer>();
                             timer = t.get();
                             return t;
                         }};
    void SetUp() override { native.Initialize(); }

    // Picks the arguments of the vibrate calls out of everything recorded, so other Java calls do
    // not disturb the counts.
    std::vector<std::vector<JavaValue>> Vibrations() const {
        std::vector<std::vector<JavaValue>> v;
        for (const auto& c : bridge.Calls())
            if (c.method == "vibrate") v.push_back(c.args);
        return v;
    }
};
}  // namespace

TEST_F(AndroidNativeTest, ImpactsShareOneCooldownThatTheTimerReopens) {
    // Initialize looks up both listener classes, so a pulse does not have to.
    EXPECT_EQ(bridge.FoundClasses(), (std::vector<std::string>{kHaptic, kScreen}));
    native.HapticImpact(HapticImpactFeedback::Heavy);
    native.HapticImpact(HapticImpactFeedback::Heavy);  // within the cooldown: dropped
    native.HapticSelection();
    ASSERT_EQ(Vibrations().size(), 1u);
    EXPECT_EQ(Vibrations()[0], (std::vector<JavaValue>{150, 255}));
    // Dropped pulses do not start the timer again, so a burst of them cannot stretch the cooldown.
    EXPECT_EQ(timer->starts, 1);

    // A notification bypasses the gate and leaves the cooldown running.
    native.HapticNotification(HapticNotificationFeedback::Error);
    EXPECT_EQ(Vibrations().back(), (std::vector<JavaValue>{100, 255}));
    EXPECT_FALSE(AndroidNative::CooldownCompleted());
    EXPECT_TRUE(timer->running);

    timer->ExpireOnWorkerThread();
    // The expiry handler stops the timer itself, which makes each cooldown a single shot.
    EXPECT_EQ(timer->stops, 1);
    EXPECT_TRUE(AndroidNative::CooldownCompleted());
    native.HapticSelection();
    EXPECT_EQ(Vibrations().back(), (std::vector<JavaValue>{1, 1}));
    EXPECT_EQ(Vibrations().size(), 3u);
}

TEST_F(AndroidNativeTest, AKindOutsideTheProfileTablesIsAnErrorAndVibratesNothing) {
    // 3 is one past the last of the three kinds, -1 tests the lower bound, and INT32_MAX is an
    // index far outside the tables.
    for (const int32_t bad : {3, -1, INT32_MAX}) {
        EXPECT_THROW(native.HapticNotification(static_cast<HapticNotificationFeedback>(bad)),
                     std::out_of_range);
        EXPECT_THROW(native.HapticImpact(static_cast<HapticImpactFeedback>(bad)), std::out_of_range);
    }
    EXPECT_TRUE(Vibrations().empty());
    EXPECT_EQ(timer->starts, 0) << "a refused impact does not start the cooldown";
}

TEST_F(AndroidNativeTest, ProfilesSupportScreenAndCancel) {
    const std::pair<HapticNotificationFeedback, std::vector<JavaValue>> notes[] = {
        {HapticNotificationFeedback::Success, {10, 85}},
        {HapticNotificationFeedback::Warning, {50, 170}},
        {HapticNotificationFeedback::Error, {100, 255}}};
    for (const auto& [kind, args] : notes) {
        native.HapticNotification(kind);
        EXPECT_EQ(Vibrations().back(), args);
    }
    // Heavy is missing here because the cooldown test already checks its profile.
    const std::pair<HapticImpactFeedback, std::vector<JavaValue>> impacts[] = {
        {HapticImpactFeedback::Light, {50, 10}}, {HapticImpactFeedback::Medium, {100, 100}}};
    for (const auto& [kind, args] : impacts) {
        native.HapticImpact(kind);
        EXPECT_EQ(Vibrations().back(), args);
        // Reopens the gate; without this the Medium impact would be dropped and the check would
        // see the Light profile again.
        timer->ExpireOnWorkerThread();
    }
    bridge.SetResult(kHaptic, "hapticSupported", true);
    EXPECT_TRUE(native.HapticSupport());
    bridge.SetResult(kHaptic, "hapticSupported", false);
    EXPECT_TRUE(native.HapticSupport());  // cached
    bridge.SetResult(kScreen, "getScreenScaleFactor", 2.6f);
    bridge.SetResult(kScreen, "getScreenWidth", int32_t{1080});
    // The scale is rounded to a whole number, so 2.6 becomes 3.
    EXPECT_EQ(native.GetScreenScaleFactor(), 3);
    EXPECT_EQ(native.GetScreenWidth(), 1080);
    native.HapticCancel();
    EXPECT_EQ(bridge.Calls().back().method, "hapticCancel");
}

TEST(ThreadTimer, ExpiresOnAWorkerThreadUntilStopped) {
    Engine::ThreadTimer timer(std::chrono::milliseconds(1));
    // Both flags are written on the timer's thread and read on the test's, so they are atomic.
    std::atomic<int> fired{0};
    std::atomic<bool> otherThread{false};
    const auto mainThread = std::this_thread::get_id();
    timer.SetElapsedHandler([&] {
        // Stored before the counter goes up, because the test thread stops waiting as soon as it
        // sees the count and then reads this flag.
        otherThread = std::this_thread::get_id() != mainThread;
        ++fired;
        // Stop is called on the timer's own thread here, so it must not wait for that thread to
        // end.
        timer.Stop();
    });
    timer.Start();
    // Waits in steps of at least 1 ms, up to 5000 of them, so a slow machine gets about five
    // seconds while a normal run ends after the first expiry.
    for (int i = 0; i < 5000 && fired == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(fired.load(), 1);
    EXPECT_TRUE(otherThread.load());
}

namespace {
// Records what the plugin forwards.
struct CountingNative : EditorNative {
    bool support = true;
    int impacts = 0;
    int selections = 0;
    bool HapticSupport() override { return support; }
    void HapticImpact(HapticImpactFeedback) override { ++impacts; }
    void HapticSelection() override { ++selections; }
};

struct NativePluginTest : DataFolderFixture {
    // Borrowed: NativePlugin owns the object after UseNativeBase, and the pointer is good until
    // TearDown installs another base.
    CountingNative* native = nullptr;
    void SetUp() override {
        DataFolderFixture::SetUp();
        auto n = std::make_unique<CountingNative>();
        native = n.get();
        NativePlugin::UseNativeBase(std::move(n));
    }
    void TearDown() override {
        // The base is shared by the whole process, so a plain one is put back for the tests that
        // follow.
        NativePlugin::UseNativeBase(std::make_unique<EditorNative>());
        DataFolderFixture::TearDown();
    }
};
}  // namespace

TEST_F(NativePluginTest, SwitchIsStoredAndGatesPulses) {
    {
        // The inner block destroys the first save system and plugin, so the second pair can learn
        // the switch just from what was stored.
        SaveSystemJson save;
        NativePlugin plugin(save, true);
        EXPECT_TRUE(plugin.HapticsEnabled());
        plugin.HapticImpact(HapticImpactFeedback::Heavy);
        EXPECT_EQ(native->impacts, 1);
        plugin.SetHapticsEnabled(false);
        plugin.HapticSelection();
        EXPECT_EQ(native->selections, 0);
        EXPECT_EQ(save.Dictionary().at("hapticsEnabled"), "false");
    }
    SaveSystemJson save;
    NativePlugin plugin(save, true);
    EXPECT_FALSE(plugin.HapticsEnabled());
    // Unlike SetHapticsEnabled, this overload leaves the save system alone: the pulse below is
    // forwarded while the stored value stays "false".
    plugin.HapticsEnabled(true);  // this process only
    plugin.HapticSelection();
    EXPECT_EQ(native->selections, 1);
    EXPECT_EQ(save.Dictionary().at("hapticsEnabled"), "false");
}

TEST_F(NativePluginTest, UnsupportedDeviceIgnoresPulsesButAnswersScreen) {
    // Set before the plugin is made, because support is asked once, during construction.
    native->support = false;
    Engine::ScreenMetrics::SetSize(720, 1280);
    SaveSystemJson save;
    NativePlugin plugin(save, true);
    EXPECT_FALSE(plugin.HapticsSupported());
    plugin.HapticImpact(HapticImpactFeedback::Light);
    EXPECT_EQ(native->impacts, 0);
    // Missing haptics support does not affect the screen queries, which still go to the base and
    // return the size set above.
    EXPECT_EQ(plugin.GetScreenWidth(), 720);
    EXPECT_EQ(plugin.GetScreenHeight(), 1280);
    EXPECT_EQ(plugin.GetScreenScaleFactor(), 1);
    // The screen size is process-wide, so another size is set to keep 720 by 1280 from reaching
    // later tests.
    Engine::ScreenMetrics::SetSize(540, 960);
}
