#include "framework/utils/SessionTracker.h"

#include <limits>

#include "engine/core/Log.h"

namespace Norvane::Framework::Utils {

SessionTracker::SessionTracker(ISaveSystem& saveSystem, Engine::AnalyticsSession& session)
    : session_(session), installTime_(DateTime::Now()) {
    const bool stored = saveSystem.HasKey(installTimeKey);
    const std::optional<DateTime> install =
        stored ? saveSystem.TryGetValue<DateTime>(installTimeKey) : std::nullopt;
    if (install) {
        installTime_ = *install;
    } else {
        // An unreadable date would report an install time of 01/01/0001 for ever: start again from now.
        if (stored)
            Engine::Log::Warning("Save file: \"installDate\" cannot be read; the install time is now");
        installTime_ = DateTime::Now();
        saveSystem.SetValue(installTimeKey, installTime_);
    }
    // The count stops at the int limit rather than wrapping to a negative session number.
    const int previous = saveSystem.GetValue<int>(sessionNumberKey, 0);
    sessionNumber_ = previous < std::numeric_limits<int>::max() ? previous + 1 : previous;
    saveSystem.SetValue(sessionNumberKey, sessionNumber_);
}

}  // namespace Norvane::Framework::Utils
