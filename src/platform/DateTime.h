#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A reading of a calendar and a clock, to the millisecond. Whether it is UTC or local is up to whoever read it.
class DateTime {
public:
    using Duration = std::chrono::milliseconds;

    /// 1970-01-01 00:00.
    constexpr DateTime() = default;
    constexpr explicit DateTime(Duration sinceEpoch) : _sinceEpoch(sinceEpoch) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Clamped to the years 1 to 9999.
    static DateTime FromUnixSeconds(double seconds);
    /// Reads "yyyy-MM-dd", which may be followed by "T" or a space, "HH:mm:ss", a fraction and "Z".
    static std::optional<DateTime> Parse(std::string_view text);

    Duration SinceEpoch() const { return _sinceEpoch; }
    /// Rounded down.
    std::int64_t UnixSeconds() const;
    std::chrono::year_month_day Calendar() const;
    /// The midnight that began the day.
    DateTime Date() const;
    Duration TimeOfDay() const { return *this - Date(); }
    /// Whole days, rounded down; negative when `earlier` is later.
    int DaysSince(DateTime earlier) const;
    double SecondsSince(DateTime earlier) const;

    /// "yyyy-MM-dd"
    std::string DateText() const;
    /// "yyyy-MM-ddTHH:mm:ss"
    std::string Text() const;

    DateTime operator+(Duration span) const { return DateTime(_sinceEpoch + span); }
    DateTime operator-(Duration span) const { return DateTime(_sinceEpoch - span); }
    Duration operator-(DateTime earlier) const { return _sinceEpoch - earlier._sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;

private:
    Duration _sinceEpoch{0};
};

}  // namespace platform
