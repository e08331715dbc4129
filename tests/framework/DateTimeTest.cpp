/*
 * Checks writing and reading of ISO 8601 text by DateTime, including offsets, conversion to local
 * time and rejected input. Local values depend on the process's time zone, so tests that use them
 * first create a ZoneGuard to get the same result on every machine.
 */
#include "framework/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using Norvane::Framework::DateTime;

namespace {
// Runs a test in a fixed time zone, restoring the process's zone afterwards.
struct ZoneGuard {
    std::string old;
    bool had;
    explicit ZoneGuard(const char* tz) {
        // The value must be copied before setenv runs, since the pointer from getenv may not
        // survive a change to the environment. The flag tells an unset variable from an empty one.
        const char* o = std::getenv("TZ");
        had = o != nullptr;
        if (had) old = o;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (had) setenv("TZ", old.c_str(), 1); else unsetenv("TZ");
        tzset();
    }
};
}  // namespace

TEST(DateTime, IsoFormTrimsFractionAndWritesOffsetOrZone) {
    // In TZ strings the sign is reversed: it says what to add to local time to get universal time.
    ZoneGuard zone("XYZ-5:30");  // universal time plus 5:30, no daylight saving
    struct Case {
        DateTime value;
        const char* text;
    } cases[] = {
        {DateTime::FromParts(2026, 12, 22, 19, 32, 53, 1234567, DateTime::Kind::Local), "2026-12-22T19:32:53.1234567+05:30"},
        {DateTime::FromParts(2026, 1, 2, 3, 4, 5, 1200000, DateTime::Kind::Utc), "2026-01-02T03:04:05.12Z"},
        {DateTime::FromParts(2024, 2, 29, 0, 0, 0, 0, DateTime::Kind::Unspecified), "2024-02-29T00:00:00"},
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToIso8601(), c.text);
        const auto back = DateTime::ParseIso8601(c.text);
        ASSERT_TRUE(back) << c.text;
        // Compares the clock value only; the kind is not checked here.
        EXPECT_EQ(back->Ticks(), c.value.Ticks()) << c.text;
    }
}

TEST(DateTime, NegativeOffsetAndConversionToLocal) {
    ZoneGuard zone("ABC3");  // universal time minus 3 hours
    const DateTime local = DateTime::FromParts(2026, 3, 1, 1, 0, 0, 0, DateTime::Kind::Local);
    EXPECT_EQ(local.ToIso8601(), "2026-03-01T01:00:00-03:00");
    // Written elsewhere with +01:00: read back as the same instant in this zone's local time.
    const auto read = DateTime::ParseIso8601("2026-03-01T05:00:00+01:00");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetKind(), DateTime::Kind::Local);
    // 05:00 at +01:00 is 04:00 universal time, which is 01:00 at -03:00.
    EXPECT_EQ(read->ToString("dd/MM/yyyy HH:mm"), "01/03/2026 01:00");
}

TEST(DateTime, RejectsMalformedText) {
    // In order: empty, a day and a month that do not exist, a space in place of T, eight fraction
    // digits, an offset without a colon, and plain words.
    for (const char* bad : {"", "2026-02-30T00:00:00", "2026-13-01T00:00:00", "2026-01-01 00:00:00",
                            "2026-01-01T00:00:00.12345678", "2026-01-01T00:00:00+0100", "abc"}) {
        EXPECT_FALSE(DateTime::ParseIso8601(bad)) << bad;
    }
}
