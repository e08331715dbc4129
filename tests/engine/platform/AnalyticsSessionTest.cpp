/*
 * Drives a session with a hand-set clock in seconds and a counter for ids, checking that only a
 * pause of more than 30 minutes brings a new id and restarts the elapsed time.
 */
#include "engine/platform/AnalyticsSession.h"

#include <gtest/gtest.h>

using Engine::AnalyticsSession;

TEST(AnalyticsSession, NewSessionOnlyAfterMoreThanHalfAnHourAway) {
    double now = 100.0;
    // Incremented before use, so the first session gets 42 and the next 43.
    int64_t nextId = 41;
    AnalyticsSession session([&] { return now; }, [&] { return ++nextId; });
    EXPECT_EQ(session.SessionId(), 42);
    now = 102.5;
    EXPECT_DOUBLE_EQ(session.ElapsedMilliseconds(), 2500.0);

    session.ApplicationPaused();
    now += 30 * 60;  // exactly 30 minutes: same session
    session.ApplicationResumed();
    EXPECT_EQ(session.SessionId(), 42);

    session.ApplicationPaused();
    now += 30 * 60 + 1;
    session.ApplicationResumed();
    EXPECT_EQ(session.SessionId(), 43);
    EXPECT_DOUBLE_EQ(session.ElapsedMilliseconds(), 0.0);
    session.ApplicationResumed();  // a resume without a pause changes nothing
    EXPECT_EQ(session.SessionId(), 43);
}
