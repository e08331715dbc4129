/*
 * Controls the Java recorder through static calls and reads its log back as text and time pairs.
 * The constructor must finish first, as it binds the clock and installs the recorder.
 */
#include "framework/native/RecordingJavaDevice.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/native/AndroidNative.h"

namespace Norvane::Framework::Native {
namespace {

// Rounds to the nearest millisecond: 1.2346 s gives 1235.
jlong JNICALL HostTimeMillis(JNIEnv*, jclass) {
    return std::llround(Engine::Time::RealtimeSinceStartup() * 1000.0);
}

}  // namespace

RecordingJavaDevice::RecordingJavaDevice(Engine::JniJavaBridge& bridge, int screenWidth, int screenHeight,
                                         float screenDensity)
    : bridge_(bridge),
      recorder_(bridge.FindClass(std::string(AndroidNative::kJavaPackage) + ".RecordingDeviceServices")) {
    // Bound before install, because Java throws UnsatisfiedLinkError when an unbound native method
    // is called. "()J" means no arguments and a long result.
    bridge_.RegisterNative(recorder_, "hostTimeMillis", "()J", reinterpret_cast<void*>(&HostTimeMillis));
    bridge_.CallStaticVoid(recorder_, "install", {screenWidth, screenHeight, screenDensity});
}

std::vector<RecordingJavaDevice::Call> RecordingJavaDevice::Calls() {
    const auto calls = bridge_.CallStaticStrings(recorder_, "recordedCalls");
    const auto times = bridge_.CallStaticLongs(recorder_, "recordedTimes");
    std::vector<Call> out;
    // The lists come from two separate calls; stopping at the shorter keeps the index valid in
    // both.
    for (size_t i = 0; i < calls.size() && i < times.size(); ++i) out.push_back({calls[i], times[i]});
    return out;
}

void RecordingJavaDevice::FailOn(const std::string& method) {
    bridge_.CallStaticVoid(recorder_, "failOn", {method});
}

void RecordingJavaDevice::SetScreen(int width, int height, float density) {
    bridge_.CallStaticVoid(recorder_, "setScreen", {width, height, density});
}

}  // namespace Norvane::Framework::Native
