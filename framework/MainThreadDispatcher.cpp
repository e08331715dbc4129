/*
 * Carries routines and actions from any thread to the main thread through one locked, class-wide
 * queue. Enqueue only appends; Update drains the queue in order and starts each routine on the
 * dispatcher.
 */
#include "framework/MainThreadDispatcher.h"

#include <memory>

namespace Norvane::Framework {
namespace {
Engine::Routine RunThenWaitAFrame(std::function<void()> action) {
    action();
    co_await Engine::NextFrame();
}
}  // namespace

std::recursive_mutex& MainThreadDispatcher::QueueLock() {
    // Recursive, because Update holds this lock while an action runs, and that action may enqueue
    // on the same thread.
    static std::recursive_mutex lock;
    return lock;
}

std::deque<std::function<void(MainThreadDispatcher&)>>& MainThreadDispatcher::_executionQueue() {
    static std::deque<std::function<void(MainThreadDispatcher&)>> queue;
    return queue;
}

void MainThreadDispatcher::Update() {
    std::lock_guard lock(QueueLock());
    auto& queue = _executionQueue();
    while (!queue.empty()) {
        // Taken off the queue before it runs, so work the action enqueues simply lands behind the
        // remaining entries.
        auto action = std::move(queue.front());
        queue.pop_front();
        action(*this);
    }
}

void MainThreadDispatcher::Enqueue(Engine::Routine routine) {
    // A routine moves only; the queued action owns it until it starts.
    auto held = std::make_shared<Engine::Routine>(std::move(routine));
    std::lock_guard lock(QueueLock());
    _executionQueue().push_back([held](MainThreadDispatcher& d) { d.StartRoutine(std::move(*held)); });
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) { Enqueue(RunThenWaitAFrame(std::move(action))); }

}  // namespace Norvane::Framework

ZELBO_COMPONENT(Norvane::Framework::MainThreadDispatcher, "MainThreadDispatcher");
