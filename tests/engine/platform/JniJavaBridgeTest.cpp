// The JNI bridge against a real JVM started in this process: typed arguments and results, Java
// exceptions turned into logged errors, and calls from threads the JVM has never seen.
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/DesktopJvm.h"
#include "engine/platform/JniJavaBridge.h"

using Engine::JavaType;
using Engine::JavaValue;

namespace {
Engine::JniJavaBridge& Bridge() {
    // Kept for the process, as the JVM is: no JNI call runs in exit handlers.
    static auto* bridge = new Engine::JniJavaBridge(Engine::DesktopJvm::Start(ZELBO_NATIVE_JAR));
    return *bridge;
}
}  // namespace

TEST(JniJavaBridge, ArgumentsAndResultsCrossWithTheirTypes) {
    auto& bridge = Bridge();
    const auto math = bridge.FindClass("java.lang.Math");
    const auto decoder = bridge.FindClass("java.net.URLDecoder");
    const auto boolean = bridge.FindClass("java.lang.Boolean");
    struct Case {
        Engine::JavaClass cls;
        const char* method;
        JavaType result;
        std::vector<JavaValue> args;
        JavaValue expected;
    };
    const Case cases[] = {
        {math, "max", JavaType::Int, {int32_t{-3}, int32_t{7}}, int32_t{7}},
        {math, "max", JavaType::Long, {int64_t{1} << 40, int64_t{5}}, int64_t{1} << 40},
        {math, "abs", JavaType::Float, {-2.5f}, 2.5f},
        {math, "abs", JavaType::Double, {-0.125}, 0.125},
        {boolean, "parseBoolean", JavaType::Boolean, {std::string("TRUE")}, true},
        // Beyond ASCII and beyond the basic plane: the UTF-8 text arrives whole and comes back whole.
        {decoder,
         "decode",
         JavaType::String,
         {std::string("h\xC3\xA9 \xF0\x9F\x98\x80%21"), std::string("UTF-8")},
         std::string("h\xC3\xA9 \xF0\x9F\x98\x80!")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bridge.CallStatic(c.cls, c.method, c.result, c.args), c.expected) << c.method;
    EXPECT_EQ(bridge.FindClass("java.lang.Math").handle, math.handle) << "a class is looked up once";
}

TEST(JniJavaBridge, AJavaExceptionIsClearedAndLoggedWithClassAndMethod) {
    auto& bridge = Bridge();
    const auto integer = bridge.FindClass("java.lang.Integer");
    const auto system = bridge.FindClass("java.lang.System");
    Engine::LogCapture log;

    // A call that owes a result throws, rather than answering a made-up value.
    EXPECT_THROW(bridge.CallStaticInt(integer, "parseInt", {std::string("x")}), Engine::JavaError);
    EXPECT_TRUE(
        log.Contains("Java exception in java.lang.Integer.parseInt: java.lang.NumberFormatException: For "
                     "input string: \"x\"",
                     Engine::LogLevel::Error));
    // A void call that fails is logged and returns.
    bridge.CallStaticVoid(system, "noSuchMethod", {int32_t{1}});
    EXPECT_TRUE(
        log.ContainsText("Java exception in java.lang.System.noSuchMethod: java.lang.NoSuchMethodError"));
    EXPECT_THROW(bridge.FindClass("com.norvane.NoSuchClass"), Engine::JavaError);
    EXPECT_TRUE(
        log.ContainsText("Java class com.norvane.NoSuchClass not found: java.lang.NoClassDefFoundError"));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3);

    // Nothing is left pending: the next call works.
    EXPECT_EQ(bridge.CallStaticInt(integer, "parseInt", {std::string("42")}), 42);
}

TEST(JniJavaBridge, ACallFromAnotherThreadAttachesIt) {
    auto& bridge = Bridge();
    const auto math = bridge.FindClass("java.lang.Math");
    for (int round = 0; round < 2; ++round) {  // the second thread attaches after the first has detached
        int32_t answer = 0;
        std::thread worker([&] { answer = bridge.CallStaticInt(math, "max", {int32_t{round}, int32_t{9}}); });
        worker.join();
        EXPECT_EQ(answer, 9);
    }
}
