#pragma once
// Lets any thread hand work to the main thread: queued actions run in the dispatcher's frame phase.
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Routine.h"
#include "framework/SingletonComponent.h"

namespace Norvane::Framework {

/// The queue's lock is held while queued actions run, so an action must not wait for a thread that is
/// itself trying to enqueue. An action queued by a running action runs in the same pass.
class MainThreadDispatcher : public SingletonComponent<MainThreadDispatcher> {
public:
    void Update() override;

    /// Queues starting `routine` as a stepwise routine on the dispatcher.
    static void Enqueue(Engine::Routine routine);
    /// Queues `action`, run in a routine that then waits one frame.
    static void Enqueue(std::function<void()> action);

private:
    static std::recursive_mutex& QueueLock();
    static std::deque<std::function<void(MainThreadDispatcher&)>>& _executionQueue();
};

}  // namespace Norvane::Framework
