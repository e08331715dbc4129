#pragma once
// Game time and real time as the frame sees them. One clock per process, advanced by the World.

namespace Engine {

class Time {
public:
    /// Seconds of game time covered by this frame (inside a fixed step: the fixed step).
    static float DeltaTime();
    /// Real seconds of this frame, not scaled.
    static float UnscaledDeltaTime();
    /// Game time since start (scaled by the time scale).
    static double GameTime();
    /// Real time since start, not scaled.
    static double RealtimeSinceStartup();
    /// Game time of the fixed step: 0.02 s.
    static float FixedDeltaTime() { return 0.02f; }
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// Index of the current frame, 0 for the first.
    static int FrameCount();
    static bool InFixedStep();

    // Driven by the World.
    static void BeginFrame(double realDelta);
    static void SetInFixedStep(bool inStep);
    static void AdvanceFixed();
    static double FixedTime();
    static void Reset();
};

}  // namespace Engine
