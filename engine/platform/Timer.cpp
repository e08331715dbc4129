/*
 * Runs one worker thread that waits out the interval and calls the handler for as long as running_
 * is set. Start, Stop and the destructor change the shared state under the mutex and then wake the
 * worker, which drops the wait in progress. A handler call already begun may outlast Stop.
 */
#include "engine/platform/Timer.h"

namespace Engine {

ThreadTimer::ThreadTimer(std::chrono::milliseconds interval) : interval_(interval), worker_([this] { Run(); }) {}

ThreadTimer::~ThreadTimer() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    // Waits for a running handler, so a handler must not destroy its own timer.
    worker_.join();
}

std::unique_ptr<Timer> ThreadTimer::Make(std::chrono::milliseconds interval) {
    return std::make_unique<ThreadTimer>(interval);
}

void ThreadTimer::SetElapsedHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void ThreadTimer::Start() {
    {
        std::lock_guard lock(mutex_);
        running_ = true;
        ++generation_;
    }
    wake_.notify_all();
}

void ThreadTimer::Stop() {
    {
        std::lock_guard lock(mutex_);
        running_ = false;
        ++generation_;
    }
    wake_.notify_all();
}

void ThreadTimer::Run() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
        wake_.wait(lock, [&] { return quit_ || running_; });
        if (quit_) break;
        const unsigned generation = generation_;
        // Counted from the end of the previous handler: 100 ms with a 30 ms handler fires about
        // every 130 ms.
        const auto due = std::chrono::steady_clock::now() + interval_;
        // Woken early by Start, Stop or shutdown: begin again with the new state.
        if (wake_.wait_until(lock, due, [&] { return quit_ || generation_ != generation; })) continue;
        auto handler = handler_;
        lock.unlock();
        if (handler) handler();  // may call Stop or Start; the lock is not held here
        lock.lock();
    }
}

}  // namespace Engine
