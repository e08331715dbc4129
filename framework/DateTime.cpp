/*
 * Converts a tick count to and from calendar fields, local time, ISO 8601 text and JSON. Calendar
 * work passes through day numbers counted from 1970-01-01, and 719162 shifts them to the tick
 * origin, 0001-01-01. Zone offsets come from the C library, so local conversions depend on the
 * time zone of the running process. Parsing reports malformed text as an empty optional, which
 * from_json turns into an exception.
 */
#include "framework/DateTime.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"

namespace Norvane::Framework {
namespace {

constexpr int64_t kTicksPerDay = 86400 * DateTime::TicksPerSecond;
// The 719162 days from 0001-01-01 to 1970-01-01, times 864000000000 ticks a day.
constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31T23:59:59.9999999

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years run from March here, so January and February belong to the year before and a leap day
    // comes last.
    y -= m <= 2;
    // An era is 400 years or 146097 days, after which the calendar repeats. Subtracting 399 makes
    // the division round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day count from 0000-03-01 to 1970-01-01, so 1970-01-01 itself returns 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of the day of era first, so that dividing by 365 gives a year of era
    // from 0 to 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0; 10 and 11 are January and February, for which the year is
    // raised again below.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), m, d};
}

// Expects non-negative ticks, as do the clock getters below, because integer division truncates
// toward zero.
Civil CivilOf(int64_t ticks) { return CivilFromDays(ticks / kTicksPerDay - 719162); }

int64_t UtcOffsetAt(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_gmtoff;
}

int64_t UnixSeconds(int64_t ticks) {
    const int64_t rel = ticks - kUnixEpochTicks;
    // Rounds down on both sides of 1970: one tick before the epoch gives second -1, not 0.
    return rel >= 0 ? rel / DateTime::TicksPerSecond : -((-rel + DateTime::TicksPerSecond - 1) / DateTime::TicksPerSecond);
}

// Reads exactly `count` ASCII digits and fails if the text ends sooner; `out` is meaningful only
// on success.
bool Digits(std::string_view s, size_t pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks,
                             Kind kind) {
    // The parts are not range-checked here; ParseIso8601 validates them before calling.
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + 719162;
    return {days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * TicksPerSecond + fractionTicks, kind};
}

DateTime DateTime::UtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 nanoseconds.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return {kUnixEpochTicks + ticks, Kind::Utc};
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return static_cast<int>(CivilOf(ticks_).month); }
int DateTime::Day() const { return static_cast<int>(CivilOf(ticks_).day); }
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / (3600 * TicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % (3600 * TicksPerSecond) / (60 * TicksPerSecond)); }
int DateTime::Second() const { return static_cast<int>(ticks_ % (60 * TicksPerSecond) / TicksPerSecond); }

int64_t DateTime::LocalOffsetSeconds() const {
    // The wall-clock time is read as if universal, then corrected by the zone's offset at that instant;
    // a second pass settles times close to a daylight-saving change.
    const int64_t wall = UnixSeconds(ticks_);
    int64_t offset = UtcOffsetAt(static_cast<std::time_t>(wall));
    offset = UtcOffsetAt(static_cast<std::time_t>(wall - offset));
    return offset;
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == Kind::Local) return *this;
    // An unspecified time takes this path too, its ticks being read as universal.
    const int64_t offset = UtcOffsetAt(static_cast<std::time_t>(UnixSeconds(ticks_)));
    return {ticks_ + offset * TicksPerSecond, Kind::Local};
}

DateTime DateTime::ToUniversalTime() const {
    // An unspecified time is only relabelled, which matches how ToLocalTime reads it.
    if (kind_ != Kind::Local) return {ticks_, Kind::Utc};
    return {ticks_ - LocalOffsetSeconds() * TicksPerSecond, Kind::Utc};
}

std::string DateTime::ToIso8601() const {
    const Civil c = CivilOf(ticks_);
    std::string out =
        Engine::Format("%04d-%02u-%02uT%02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(), Second());
    if (const int64_t fraction = FractionTicks(); fraction != 0) {
        // Half a second is 5000000 ticks, printed as ".5000000" and trimmed to ".5". The fraction
        // is not zero, so the trimming stops before the point.
        std::string digits = Engine::Format(".%07lld", static_cast<long long>(fraction));
        while (digits.back() == '0') digits.pop_back();
        out += digits;
    }
    if (kind_ == Kind::Utc) {
        out += 'Z';
    } else if (kind_ == Kind::Local) {
        const int64_t offset = LocalOffsetSeconds();
        // The sign is split off so that the division works on a positive number: -12600 s becomes
        // 210 minutes and prints as "-03:30".
        const int64_t minutes = (offset < 0 ? -offset : offset) / 60;
        out += Engine::Format("%c%02lld:%02lld", offset < 0 ? '-' : '+', static_cast<long long>(minutes / 60),
                              static_cast<long long>(minutes % 60));
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view s) {
    int y, mo, d, h, mi, sec;
    // The order matters: Digits checks its own bounds, and the length test must precede the direct
    // reads of s[4] and beyond.
    if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi) ||
        s[16] != ':' || !Digits(s, 17, 2, sec)) {
        return std::nullopt;
    }
    // A leap second written as 60 is refused. The upper limit of the day needs the month's length,
    // found next.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    const int64_t monthStart = DaysFromCivil(y, static_cast<unsigned>(mo), 1);
    // December rolls over to January of the next year. The difference of the two starts is the
    // month's length, so 2023-02-29 is refused.
    const int64_t nextMonthStart = DaysFromCivil(mo == 12 ? y + 1 : y, mo == 12 ? 1u : static_cast<unsigned>(mo) + 1, 1);
    if (d > nextMonthStart - monthStart) return std::nullopt;
    size_t pos = 19;
    int64_t fraction = 0;
    if (pos < s.size() && s[pos] == '.') {
        ++pos;
        int64_t scale = TicksPerSecond;
        const size_t start = pos;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
            // Each digit is worth a tenth of the one before: ".25" gives 2000000 + 500000 ticks.
            scale /= 10;
            if (scale == 0) return std::nullopt;  // more than seven digits
            fraction += (s[pos] - '0') * scale;
            ++pos;
        }
        // A point must be followed by at least one digit.
        if (pos == start) return std::nullopt;
    }
    DateTime wall = FromParts(y, mo, d, h, mi, sec, fraction, Kind::Unspecified);
    if (pos == s.size()) return wall;
    if (s[pos] == 'Z' && pos + 1 == s.size()) return DateTime(wall.ticks_, Kind::Utc);
    int oh, om;
    // The remaining length must be exactly six, as in "+02:00", and is tested before s[pos + 3] is
    // read.
    if ((s[pos] != '+' && s[pos] != '-') || pos + 6 != s.size() || !Digits(s, pos + 1, 2, oh) || s[pos + 3] != ':' ||
        !Digits(s, pos + 4, 2, om) || oh > 14 || om > 59) {
        return std::nullopt;
    }
    // The offset is local minus universal time, so it is subtracted: 12:00+02:00 is 10:00
    // universal.
    const int64_t offset = (s[pos] == '-' ? -1 : 1) * (oh * 3600 + om * 60) * TicksPerSecond;
    const DateTime utc(wall.ticks_ - offset, Kind::Utc);
    // Applying the offset can push a date at either end of the calendar out of range.
    if (utc.ticks_ < 0 || utc.ticks_ > kMaxTicks) return std::nullopt;
    // The written offset is not kept; the same instant is expressed in this process's time zone.
    return utc.ToLocalTime();
}

std::string DateTime::ToString(std::string_view format) const {
    const Civil c = CivilOf(ticks_);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        // substr stops at the end of the format, so a token cut short there simply does not match.
        auto token = [&](std::string_view t) { return format.substr(i, t.size()) == t; };
        if (token("yyyy")) {
            out += Engine::Format("%04d", c.year);
            i += 4;
        } else if (token("MM") || token("dd") || token("HH") || token("mm") || token("ss")) {
            // The first letter tells these two-letter tokens apart; case matters, as MM is the
            // month and mm the minute.
            const char k = format[i];
            const int v = k == 'M' ? static_cast<int>(c.month)
                          : k == 'd' ? static_cast<int>(c.day)
                          : k == 'H' ? Hour()
                          : k == 'm' ? Minute()
                                     : Second();
            out += Engine::Format("%02d", v);
            i += 2;
        } else {
            // Incomplete tokens are copied as well, so "M" stays "M".
            out += format[i++];
        }
    }
    return out;
}

void to_json(nlohmann::json& j, const DateTime& value) { j = value.ToIso8601(); }

void from_json(const nlohmann::json& j, DateTime& value) {
    if (!j.is_string()) throw nlohmann::json::type_error::create(302, "a date-time must be a string", &j);
    const auto parsed = DateTime::ParseIso8601(j.get_ref<const std::string&>());
    // `value` is assigned only after a successful parse, so a failure leaves it unchanged.
    if (!parsed) throw nlohmann::json::type_error::create(302, "not an ISO 8601 date-time: " + j.dump(), &j);
    value = *parsed;
}

}  // namespace Norvane::Framework
