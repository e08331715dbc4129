// A level played with the native plugin's Android path (a JVM in this process) while the Java side
// throws on purpose: the error is logged with the class and the method, and the game goes on.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/FrameClockTimer.h"
#include "framework/native/DesktopJavaNative.h"
#include "game/GameFlowHarness.h"

using Norvane::Framework::Native::DesktopJavaNative;

TEST(JavaNativeGame, AJavaExceptionInAListenerIsLoggedAndTheLevelIsStillWon) {
    auto& java = DesktopJavaNative::Install(ZELBO_NATIVE_JAR, Engine::FrameClockTimer::Make);
    GameFlowTest::GameRun run;
    ASSERT_TRUE(run.Start("1"));
    run.Config().gameSettings.haptics = true;
    run.Script(*Engine::ReadWholeFile(std::string(ZELBO_SOURCE_ASSETS) + "/Solutions/1.json"));
    java.Device().FailOn("vibrate");  // the first press's selection pulse throws in Java

    Engine::LogCapture log;
    run.Frames(200);
    DesktopJavaNative::Uninstall();

    EXPECT_EQ(run.Count("LevelCompleteSignal"), 1);
    EXPECT_TRUE(
        log.Contains("Java exception in com.norvane.framework.nativeplugin.HapticActivityListener.vibrate: "
                     "java.lang.IllegalStateException: vibrate fails on purpose",
                     Engine::LogLevel::Error));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    std::vector<std::string> calls;
    for (const auto& c : java.Device().Calls()) calls.push_back(c.call);
    EXPECT_EQ(calls.back(), "vibrate 10 85") << "the win's Success pulse still arrives";
}
