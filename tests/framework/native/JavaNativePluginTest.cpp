// The native plugin's Android path against a real JVM in this process: NativePlugin over AndroidNative
// over JNI, into the plugin's Java listeners and the recording device services behind them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameClockTimer.h"
#include "engine/platform/HapticsService.h"
#include "framework/SaveSystemJson.h"
#include "framework/ServiceLocator.h"
#include "framework/native/AndroidNative.h"
#include "framework/native/DesktopJavaNative.h"
#include "framework/native/NativePlugin.h"
#include "support/DataFolderFixture.h"

using namespace Norvane::Framework;
using namespace Norvane::Framework::Native;

namespace {
struct JavaNativePlugin : DataFolderFixture {
    // Not owned: Install returns a reference that is used until Uninstall is called in TearDown.
    DesktopJavaNative* java = nullptr;
    std::unique_ptr<SaveSystemJson> save;
    std::shared_ptr<NativePlugin> plugin;

    void SetUp() override {
        DataFolderFixture::SetUp();
        // Starts the clock at zero for each test, so the arrival times compared below are absolute
        // milliseconds.
        Engine::Time::Reset();
        // The timer factory ties the cooldown to the frame clock, so the tests move it with
        // Advance and do not wait in real time.
        java = &DesktopJavaNative::Install(ZELBO_NATIVE_JAR, Engine::FrameClockTimer::Make);
        // Made before the plugin, which is constructed from it.
        save = std::make_unique<SaveSystemJson>();
        plugin = std::make_shared<NativePlugin>(*save, true);
    }
    void TearDown() override {
        // The plugin goes first, while the Java side that it calls into is still installed.
        plugin.reset();
        DesktopJavaNative::Uninstall();
        DataFolderFixture::TearDown();
    }
    // One frame of `ms` on the run's clock, with the cooldown timer's chance to expire.
    static void Advance(int ms) {
        // BeginFrame takes seconds, so 200 ms is passed as 0.2. The clock has to move before
        // ExpireDue, which checks the timers against the new time.
        Engine::Time::BeginFrame(ms / 1000.0);
        Engine::FrameClockTimer::ExpireDue();
    }
    // Keeps the text of each call, the method followed by its arguments, and leaves out the
    // arrival time.
    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const auto& c : java->Device().Calls()) calls.push_back(c.call);
        return calls;
    }
};
}  // namespace

TEST_F(JavaNativePlugin, EachPulseArrivesInJavaWithItsProfile) {
    // Three notifications in a row without advancing the clock: they are not subject to the
    // cooldown, so all of them arrive.
    plugin->HapticNotification(HapticNotificationFeedback::Success);
    plugin->HapticNotification(HapticNotificationFeedback::Warning);
    plugin->HapticNotification(HapticNotificationFeedback::Error);
    for (const auto impact :
         {HapticImpactFeedback::Light, HapticImpactFeedback::Medium, HapticImpactFeedback::Heavy}) {
        plugin->HapticImpact(impact);
        // The cooldown lasts 200 ms, so this step opens the gate for the next impact, and after
        // the last one for the selection. Without it just the first impact would arrive.
        Advance(200);
    }
    plugin->HapticSelection();
    plugin->HapticCancel();
    EXPECT_TRUE(plugin->HapticsSupported());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hasVibrator", "vibrate 10 85", "vibrate 50 170",
                                                 "vibrate 100 255", "vibrate 50 10", "vibrate 100 100",
                                                 "vibrate 150 255", "vibrate 1 1", "cancelVibration"}))
        << "support is asked once, when the plugin is made";
}

TEST_F(JavaNativePlugin, TheCooldownHoldsAcrossRealCalls) {
    Advance(1000);
    plugin->HapticImpact(HapticImpactFeedback::Heavy);  // at 1000 ms: plays, closes the gate
    Advance(50);
    plugin->HapticImpact(HapticImpactFeedback::Heavy);  // 1050: dropped
    plugin->HapticSelection();                          // dropped too: one gate for both
    Advance(50);
    plugin->HapticNotification(HapticNotificationFeedback::Error);  // 1100: bypasses the gate
    EXPECT_FALSE(AndroidNative::CooldownCompleted()) << "a notification leaves the cooldown running";
    Advance(90);
    plugin->HapticSelection();  // 1190: still closed
    // Had the notification at 1100 restarted the 200 ms cooldown, the gate would open at 1300 and
    // the pulse at 1250 would be lost.
    Advance(60);
    plugin->HapticSelection();  // 1250: open again

    // Pairs each pulse with its arrival time. The support question from the plugin's construction
    // is not a pulse and is left out.
    std::vector<std::pair<std::string, int64_t>> arrived;
    for (const auto& c : java->Device().Calls())
        if (c.call != "hasVibrator") arrived.emplace_back(c.call, c.atMs);
    EXPECT_EQ(arrived, (std::vector<std::pair<std::string, int64_t>>{
                           {"vibrate 150 255", 1000}, {"vibrate 100 255", 1100}, {"vibrate 1 1", 1250}}));
}

TEST_F(JavaNativePlugin, ScreenMetricsComeBackFromJava) {
    // The density is rounded to the nearest whole factor: 2.6 gives 3, while 1.4 and 0.75 both
    // give 1.
    const std::pair<float, int> scales[] = {{2.6f, 3}, {1.4f, 1}, {0.75f, 1}};
    for (const auto& [density, expected] : scales) {
        java->Device().SetScreen(1080, 2340, density);
        EXPECT_EQ(plugin->GetScreenScaleFactor(), expected) << density;
    }
    // The loop changed just the density, so the size set in its last round still applies.
    EXPECT_EQ(plugin->GetScreenWidth(), 1080);
    EXPECT_EQ(plugin->GetScreenHeight(), 2340);
}

TEST_F(JavaNativePlugin, AJavaExceptionInAListenerIsLoggedAndSurvived) {
    Engine::LogCapture log;
    // Makes the next vibrate call fail once; the second notification below gets through without
    // any reset.
    java->Device().FailOn("vibrate");
    plugin->HapticNotification(HapticNotificationFeedback::Success);  // lost, and nothing else
    EXPECT_TRUE(
        log.Contains("Java exception in com.norvane.framework.nativeplugin.HapticActivityListener.vibrate: "
                     "java.lang.IllegalStateException: vibrate fails on purpose",
                     Engine::LogLevel::Error));
    // JNI permits very few calls while an exception is pending, so this pulse arrives only because
    // the earlier exception was cleared.
    plugin->HapticNotification(HapticNotificationFeedback::Warning);
    EXPECT_EQ(Calls().back(), "vibrate 50 170");

    // A metric that fails has no value to give: the caller gets an error, never a made-up number.
    java->Device().FailOn("screenWidth");
    EXPECT_THROW(plugin->GetScreenWidth(), Engine::JavaError);
    EXPECT_TRUE(
        log.ContainsText("ScreenPropertiesActivityListener.getScreenWidth: java.lang.IllegalStateException"));

    // The listener refuses a pulse that no vibrator can play.
    auto& bridge = java->Bridge();
    // Calls the listener through the bridge because none of the plugin's own profiles contains the
    // pair 0 and 300.
    bridge.CallStaticVoid(
        bridge.FindClass(std::string(AndroidNative::kJavaPackage) + ".HapticActivityListener"), "vibrate",
        {0, 300});
    EXPECT_TRUE(log.ContainsText(
        "HapticActivityListener.vibrate: java.lang.IllegalArgumentException: vibrate(0, 300)"));
    // One error each for the failed pulse, the failed metric and the refused pulse; the Warning in
    // between logged none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);
}

TEST_F(JavaNativePlugin, ThePlatformHapticsPlayThroughThePluginBehindItsSwitch) {
    // The platform service finds the plugin through the locator, so it is registered before the
    // first Play.
    ServiceLocator::Instance().RegisterService<NativePlugin>(plugin);
    using K = Engine::HapticKind;
    for (const K kind : {K::Selection, K::Success, K::Warning, K::Failure, K::LightImpact, K::MediumImpact,
                         K::HeavyImpact}) {
        Engine::HapticsService::Play(kind);
        // Selections and impacts share one cooldown, so 200 ms pass after each kind to keep the
        // next from being dropped.
        Advance(200);
    }
    EXPECT_TRUE(Engine::HapticsService::Supported());
    // With the switch off, the Success below must not arrive: the expected list holds the support
    // question and one pulse for each of the seven kinds, nothing more.
    plugin->SetHapticsEnabled(false);
    Engine::HapticsService::Play(K::Success);
    // The locator shares ownership of the plugin. Clearing it lets the reset in TearDown destroy
    // the plugin before the Java side is uninstalled.
    ServiceLocator::ClearAllForTests();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hasVibrator", "vibrate 1 1", "vibrate 10 85",
                                                 "vibrate 50 170", "vibrate 100 255", "vibrate 50 10",
                                                 "vibrate 100 100", "vibrate 150 255"}));
}
