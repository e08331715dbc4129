#pragma once
// Counts the starts of the game and remembers the install time, in the save file.
#include "engine/platform/AnalyticsSession.h"
#include "framework/ISaveSystem.h"
#include "framework/utils/ISessionTracker.h"

namespace Norvane::Framework::Utils {

/// Built once per process: counts this start ("sessionNumber") and records "installDate" on the first.
class SessionTracker : public ISessionTracker {
public:
    explicit SessionTracker(ISaveSystem& saveSystem,
                            Engine::AnalyticsSession& session = Engine::AnalyticsSession::Current());

    float SessionTime() const override { return static_cast<float>(session_.ElapsedMilliseconds()); }
    int64_t SessionId() const override { return session_.SessionId(); }
    int SessionNumber() const override { return sessionNumber_; }
    DateTime InstallTime() const override { return installTime_; }

    static constexpr const char* sessionNumberKey = "sessionNumber";
    static constexpr const char* installTimeKey = "installDate";

private:
    Engine::AnalyticsSession& session_;
    int sessionNumber_ = 0;
    DateTime installTime_;
};

}  // namespace Norvane::Framework::Utils
