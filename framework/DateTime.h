#pragma once
// A calendar date and time in 100-nanosecond ticks since 0001-01-01, with its kind (local, universal or
// unspecified). It is the save file's date-time value and knows that file's ISO 8601 form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Norvane::Framework {

/// A date and time; equality compares the ticks only, as the kinds say nothing about the instant.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    static constexpr int64_t TicksPerSecond = 10'000'000;

    /// The minimum date, 0001-01-01T00:00:00, unspecified.
    DateTime() = default;
    DateTime(int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}
    static DateTime FromParts(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks,
                              Kind kind);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime MinValue() { return {}; }

    int64_t Ticks() const { return ticks_; }
    Kind GetKind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Ticks past the whole second (0..9999999).
    int64_t FractionTicks() const { return ticks_ % TicksPerSecond; }

    /// Local time of the same instant (an unspecified time is taken as universal).
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// yyyy-MM-ddTHH:mm:ss, up to seven fractional digits with trailing zeros dropped, then +hh:mm for a
    /// local time, Z for a universal one, nothing for an unspecified one.
    std::string ToIso8601() const;
    /// Reads the form above; a time with an offset comes back as local time. Empty when malformed.
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    /// Formats with the tokens yyyy, MM, dd, HH, mm, ss; other characters are copied.
    std::string ToString(std::string_view format) const;

    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    /// Offset from universal time, in seconds, of a local wall-clock time in this time zone.
    int64_t LocalOffsetSeconds() const;

    int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

void to_json(nlohmann::json& j, const DateTime& value);
void from_json(const nlohmann::json& j, DateTime& value);

}  // namespace Norvane::Framework
