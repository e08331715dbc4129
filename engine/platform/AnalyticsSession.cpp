/*
 * Keeps an id and a start time for the current session and replaces both when the application
 * returns after too long a pause. The module at the end passes pause and resume notices to the one
 * process-wide session, whose two handlers share the pause time.
 */
#include "engine/platform/AnalyticsSession.h"

#include <chrono>
#include <random>

#include "engine/core/RuntimeModule.h"

namespace Engine {

AnalyticsSession::AnalyticsSession(Clock clock, IdSource newId) : clock_(std::move(clock)), newId_(std::move(newId)) {
    StartSession();
}

AnalyticsSession& AnalyticsSession::Current() {
    static AnalyticsSession session;
    return session;
}

double AnalyticsSession::ElapsedMilliseconds() const { return (clock_() - sessionStart_) * 1000.0; }

void AnalyticsSession::ApplicationPaused() {
    // A repeated pause notice keeps the first time, so the whole absence is measured; a negative
    // value means not paused.
    if (pausedAt_ < 0) pausedAt_ = clock_();
}

void AnalyticsSession::ApplicationResumed() {
    if (pausedAt_ < 0) return;
    const double away = clock_() - pausedAt_;
    pausedAt_ = -1.0;
    // An absence of exactly the limit keeps the session: paused at 100 s, a resume at 1900 s
    // changes nothing, one at 1901 s starts another.
    if (away > kBackgroundTimeoutSeconds) StartSession();
}

void AnalyticsSession::StartSession() {
    sessionId_ = newId_();
    sessionStart_ = clock_();
}

double AnalyticsSession::MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int64_t AnalyticsSession::RandomSessionId() {
    static std::mt19937_64 generator{std::random_device{}() ^ (uint64_t{std::random_device{}()} << 32)};
    // Positive ids only: analytics back ends show them as signed numbers.
    return static_cast<int64_t>(generator() >> 1);
}

}  // namespace Engine

namespace Engine {
namespace {
// Feeds the application's pause and resume into the process's analytics session.
class AnalyticsSessionModule : public RuntimeModule {
public:
    void Paused(bool paused) override {
        if (paused) {
            AnalyticsSession::Current().ApplicationPaused();
        } else {
            AnalyticsSession::Current().ApplicationResumed();
        }
    }
};
[[maybe_unused]] const bool registered =
    RuntimeModules::Register(FrameStage::Session, [] { return std::make_unique<AnalyticsSessionModule>(); });
}  // namespace
}  // namespace Engine
