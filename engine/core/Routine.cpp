/*
 * Records in a suspended routine's promise what it waits for, so that whoever holds the handle can
 * decide when to resume it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace Engine::detail {

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = kind;
    p.frame = Time::FrameCount();
    p.condition = condition;
    p.other = other;
    // The delay becomes a deadline: 2 seconds from game time 10 gives 12.
    if (kind == RoutineWait::GameSeconds) p.until = Time::GameTime() + amount;
    else if (kind == RoutineWait::RealSeconds) p.until = Time::RealtimeSinceStartup() + amount;
}

}  // namespace Engine::detail
