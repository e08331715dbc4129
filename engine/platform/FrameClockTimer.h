#pragma once
// A timer on the run's own real-time clock, for runs whose clock is not the wall clock.
#include <chrono>
#include <functional>
#include <memory>

#include "engine/platform/Timer.h"

namespace Engine {

/// Counts its interval on Time::RealtimeSinceStartup and expires in the frame loop, on the main thread.
/// A headless run advances that clock by a fixed step per frame, so its timers expire on the same frame
/// in every run, where a worker-thread timer would follow the machine's speed.
class FrameClockTimer : public Timer {
public:
    explicit FrameClockTimer(std::chrono::milliseconds interval);
    ~FrameClockTimer() override;
    FrameClockTimer(const FrameClockTimer&) = delete;
    FrameClockTimer& operator=(const FrameClockTimer&) = delete;

    void SetElapsedHandler(std::function<void()> handler) override { handler_ = std::move(handler); }
    void Start() override;
    void Stop() override { running_ = false; }

    static std::unique_ptr<Timer> Make(std::chrono::milliseconds interval);
    /// Expires every running timer whose interval has passed on the run's clock (once a frame).
    static void ExpireDue();

private:
    const double interval_;
    std::function<void()> handler_;
    bool running_ = false;
    double due_ = 0;
};

}  // namespace Engine
