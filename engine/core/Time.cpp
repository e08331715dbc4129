/*
 * Keeps one process-wide clock that `BeginFrame` advances per frame and `AdvanceFixed` per fixed
 * step. While the fixed-step flag is set, the delta and game time getters answer from the fixed
 * clock instead of the frame's.
 */
#include "engine/core/Time.h"

namespace Engine {
namespace {
struct Clock {
    double gameTime = 0;
    double fixedTime = 0;
    double realTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int targetFrameRate = 60;
    // Starts at -1 so that the first BeginFrame makes it 0.
    int frameCount = -1;
    bool inFixed = false;
};
Clock& C() {
    static Clock c;
    return c;
}
}  // namespace

float Time::DeltaTime() { return C().inFixed ? FixedDeltaTime() : C().delta; }
float Time::UnscaledDeltaTime() { return C().unscaledDelta; }
double Time::GameTime() { return C().inFixed ? C().fixedTime : C().gameTime; }
double Time::RealtimeSinceStartup() { return C().realTime; }
float Time::TimeScale() { return C().scale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { C().scale = scale < 0 ? 0 : scale; }
int Time::TargetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { C().targetFrameRate = fps; }
int Time::FrameCount() { return C().frameCount; }
bool Time::InFixedStep() { return C().inFixed; }

void Time::BeginFrame(double realDelta) {
    Clock& c = C();
    c.unscaledDelta = static_cast<float>(realDelta);
    c.delta = static_cast<float>(realDelta * c.scale);
    c.gameTime += c.delta;
    c.realTime += realDelta;
    ++c.frameCount;
}

void Time::SetInFixedStep(bool inStep) { C().inFixed = inStep; }
void Time::AdvanceFixed() { C().fixedTime += FixedDeltaTime(); }
double Time::FixedTime() { return C().fixedTime; }
// Also puts the time scale back to 1 and the target frame rate to 60.
void Time::Reset() { C() = Clock{}; }

}  // namespace Engine
