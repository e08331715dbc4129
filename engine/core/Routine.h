#pragma once
// Stepwise routines: coroutines that advance once per frame and wait for a frame, for seconds of game
// or real time, for a condition, or for another routine.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Engine {

/// Shared between a running routine and the handles that wait for it or stop it.
struct RoutineState {
    bool done = false;
    bool stopped = false;
};

/// A handle to a started routine; awaiting it waits until the routine has finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool Done() const { return !state_ || state_->done; }
    const std::shared_ptr<RoutineState>& State() const { return state_; }
    explicit operator bool() const { return state_ != nullptr; }

private:
    std::shared_ptr<RoutineState> state_;
};

enum class RoutineWait { None, Frame, GameSeconds, RealSeconds, Condition, Other };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        int frame = 0;  // frame of the suspension; a routine resumes in a later frame
        double until = 0;
        std::function<bool()> condition;
        std::shared_ptr<RoutineState> other;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle GetHandle() const { return h_; }
    bool Valid() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait kind;
    double amount = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> other;
    bool await_ready() const noexcept {
        return kind == RoutineWait::Other && (!other || other->done);
    }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits until the next frame.
inline detail::WaitAwaiter NextFrame() { return {RoutineWait::Frame}; }
/// Waits for seconds of game time (slowed by the time scale).
inline detail::WaitAwaiter WaitForSeconds(double seconds) { return {RoutineWait::GameSeconds, seconds}; }
/// Waits for seconds of real time.
inline detail::WaitAwaiter WaitForRealSeconds(double seconds) { return {RoutineWait::RealSeconds, seconds}; }
/// Waits until the condition holds (checked once per frame).
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {RoutineWait::Condition, 0, std::move(condition)};
}
/// Waits for another started routine to finish.
inline detail::WaitAwaiter operator co_await(const RoutineHandle& h) {
    return {RoutineWait::Other, 0, nullptr, h.State()};
}

}  // namespace Engine
