#pragma once
// A timer whose expiry callback runs on a worker thread.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine {

/// Starts counting its interval on Start; on expiry calls the elapsed handler (on a worker thread) and,
/// until stopped, starts the next interval.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void SetElapsedHandler(std::function<void()> handler) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

/// Makes timers with a given interval; lets tests replace the real one.
using TimerFactory = std::function<std::unique_ptr<Timer>(std::chrono::milliseconds interval)>;

/// A Timer backed by one worker thread.
class ThreadTimer : public Timer {
public:
    explicit ThreadTimer(std::chrono::milliseconds interval);
    ~ThreadTimer() override;
    ThreadTimer(const ThreadTimer&) = delete;
    ThreadTimer& operator=(const ThreadTimer&) = delete;

    void SetElapsedHandler(std::function<void()> handler) override;
    void Start() override;
    void Stop() override;

    static std::unique_ptr<Timer> Make(std::chrono::milliseconds interval);

private:
    void Run();

    const std::chrono::milliseconds interval_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> handler_;
    bool running_ = false;
    bool quit_ = false;
    unsigned generation_ = 0;
    std::thread worker_;
};

}  // namespace Engine
