#pragma once
// The desktop's stand-in for the phone on the Java side, seen from C++.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/JniJavaBridge.h"

namespace Norvane::Framework::Native {

/// Drives the plugin package's RecordingDeviceServices: installs it behind the Java listeners with its
/// clock bound to the run's real-time clock, and reads back what reached the Java side.
class RecordingJavaDevice {
public:
    struct Call {
        std::string call;  ///< "vibrate 10 85", "hasVibrator", "screenWidth", ...
        int64_t atMs;      ///< on the run's real-time clock
    };

    /// Installs a fresh recorder answering with the given screen metrics. Throws JavaError (logged)
    /// when the plugin's Java classes are missing.
    RecordingJavaDevice(Engine::JniJavaBridge& bridge, int screenWidth, int screenHeight,
                        float screenDensity);

    std::vector<Call> Calls();
    /// The next call of the device method `method` ("vibrate", "screenWidth", ...) throws in Java.
    void FailOn(const std::string& method);
    void SetScreen(int width, int height, float density);

private:
    Engine::JniJavaBridge& bridge_;
    Engine::JavaClass recorder_;
};

}  // namespace Norvane::Framework::Native
