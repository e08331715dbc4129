#include "framework/utils/SessionTracker.h"

namespace Norvane::Framework::Utils {

SessionTracker::SessionTracker(ISaveSystem& saveSystem, Engine::AnalyticsSession& session)
    : session_(session), installTime_(DateTime::Now()) {
    if (saveSystem.HasKey(installTimeKey)) {
        installTime_ = saveSystem.GetValue<DateTime>(installTimeKey);
    } else {
        installTime_ = DateTime::Now();
        saveSystem.SetValue(installTimeKey, installTime_);
    }
    sessionNumber_ = saveSystem.GetValue<int>(sessionNumberKey, 0) + 1;
    saveSystem.SetValue(sessionNumberKey, sessionNumber_);
}

}  // namespace Norvane::Framework::Utils
