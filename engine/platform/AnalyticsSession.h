#pragma once
// The platform's analytics session: an id and the elapsed time of the current session. A new session
// starts with the process and when the application returns after more than 30 minutes in the background.
#include <cstdint>
#include <functional>

namespace Engine {

/// Session bookkeeping read by the analytics layer. The application's pause and resume notices must
/// reach ApplicationPaused / ApplicationResumed. Main thread only.
class AnalyticsSession {
public:
    using Clock = std::function<double()>;         // monotonic seconds
    using IdSource = std::function<int64_t()>;     // fresh session ids
    static constexpr double kBackgroundTimeoutSeconds = 30 * 60;

    explicit AnalyticsSession(Clock clock = MonotonicSeconds, IdSource newId = RandomSessionId);

    /// The session of the running process.
    static AnalyticsSession& Current();

    int64_t SessionId() const { return sessionId_; }
    /// Milliseconds since the current session started.
    double ElapsedMilliseconds() const;

    void ApplicationPaused();
    /// Starts a new session when the application was in the background for more than 30 minutes.
    void ApplicationResumed();

    static double MonotonicSeconds();
    static int64_t RandomSessionId();

private:
    void StartSession();

    Clock clock_;
    IdSource newId_;
    int64_t sessionId_ = 0;
    double sessionStart_ = 0.0;
    double pausedAt_ = -1.0;
};

}  // namespace Engine
