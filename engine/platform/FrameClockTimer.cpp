/*
 * Keeps a list of the live timers and expires the due ones from the frame loop. A timer joins the
 * list in its constructor and leaves it in its destructor; Start sets its due time on the
 * real-time clock, and the module registered here calls ExpireDue in the Timers stage. Handlers
 * run inside that call.
 */
#include "engine/platform/FrameClockTimer.h"

#include <algorithm>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Never destroyed: timers held in statics may go away after any other static.
std::vector<FrameClockTimer*>& Timers() {
    static auto* timers = new std::vector<FrameClockTimer*>();
    return *timers;
}

class FrameClockModule : public RuntimeModule {
public:
    void Frame() override { FrameClockTimer::ExpireDue(); }
};

const bool kClockRegistered =
    RuntimeModules::Register(FrameStage::Timers, [] { return std::make_unique<FrameClockModule>(); });

}  // namespace

FrameClockTimer::FrameClockTimer(std::chrono::milliseconds interval)
    : interval_(std::chrono::duration<double>(interval).count()) {
    Timers().push_back(this);
}

FrameClockTimer::~FrameClockTimer() {
    auto& timers = Timers();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

std::unique_ptr<Timer> FrameClockTimer::Make(std::chrono::milliseconds interval) {
    return std::make_unique<FrameClockTimer>(interval);
}

void FrameClockTimer::Start() {
    running_ = true;
    due_ = Time::RealtimeSinceStartup() + interval_;
}

void FrameClockTimer::ExpireDue() {
    const double now = Time::RealtimeSinceStartup();
    // Walks a copy, because a handler may create or destroy other timers and so change the list. A
    // timer created there waits for the next call.
    for (FrameClockTimer* timer : std::vector<FrameClockTimer*>(Timers())) {
        const auto& live = Timers();
        if (std::find(live.begin(), live.end(), timer) == live.end()) continue;  // gone in an earlier handler
        if (!timer->running_ || now < timer->due_) continue;
        // Counting from the due time keeps the rhythm: due at 10.0 with interval 0.5 and checked
        // at 10.02, the next is 10.5, not 10.52.
        timer->due_ += timer->interval_;  // before the handler, which may stop or restart it
        if (timer->handler_) timer->handler_();
    }
}

}  // namespace Engine
