/*
 * Implements a time stamp held as one count of milliseconds since 1970, from which calendar parts,
 * midnights and texts are worked out on demand. Parsing checks the shape of the text first, then
 * the ranges, and only then builds a value. Roundings to seconds and days go down rather than
 * towards zero, so times before 1970 follow the same rules as later ones.
 */
#include "platform/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kDigits = "0123456789";

/// Whether the text begins like the pattern, in which "0" stands for any digit.
bool BeginsLike(std::string_view text, std::string_view pattern) {
    const auto fits = [](char wanted, char found) {
        return wanted == '0' ? kDigits.find(found) != kDigits.npos : wanted == found;
    };
    return text.size() >= pattern.size() && std::equal(pattern.begin(), pattern.end(), text.begin(), fits);
}

// The caller must have matched these places with `BeginsLike`, since `std::stoi` throws when it
// finds no number.
int NumberAt(std::string_view text, std::size_t start, std::size_t digits) {
    return std::stoi(std::string(text.substr(start, digits)));
}

std::optional<DateTime::Duration> ParseTimeOfDay(std::string_view text) {
    // The "Z" is dropped without any conversion; the clock reading stays as written.
    if (text.ends_with('Z')) text.remove_suffix(1);
    if (!BeginsLike(text, "T00:00:00") && !BeginsLike(text, " 00:00:00")) return std::nullopt;
    const int hour = NumberAt(text, 1, 2), minute = NumberAt(text, 4, 2), second = NumberAt(text, 7, 2);
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const DateTime::Duration whole = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);

    const std::string_view fraction = text.substr(9);
    if (fraction.empty()) return whole;
    if (!BeginsLike(fraction, ".0") || fraction.find_first_not_of(kDigits, 1) != fraction.npos) return std::nullopt;
    // Two added zeros guarantee three digits to read: ".5" becomes ".500" and gives 500 ms, while
    // ".1239" is cut to 123 ms.
    return whole + chrono::milliseconds(NumberAt(std::string(fraction) + "00", 1, 3));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : _sinceEpoch(chrono::sys_days(chrono::year(year) / month / day).time_since_epoch() + chrono::hours(hour) +
                  chrono::minutes(minute) + chrono::seconds(second)) {}

DateTime DateTime::FromUnixSeconds(double seconds) {
    // NaN would pass through the clamp and has no whole-number equivalent, so it becomes the
    // epoch.
    if (std::isnan(seconds)) return {};
    const double first = double(DateTime(1, 1, 1).UnixSeconds());
    // The upper limit is the midnight that begins the last day, not its end.
    const double last = double(DateTime(9999, 12, 31).UnixSeconds());
    return DateTime(chrono::round<Duration>(chrono::duration<double>(std::clamp(seconds, first, last))));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!BeginsLike(text, "0000-00-00")) return std::nullopt;
    const int year = NumberAt(text, 0, 4), month = NumberAt(text, 5, 2), day = NumberAt(text, 8, 2);
    // Refuses days that the month lacks, such as 2023-02-29.
    if (!(chrono::year(year) / month / day).ok()) return std::nullopt;

    const std::string_view rest = text.substr(10);
    const std::optional<Duration> time = rest.empty() ? Duration(0) : ParseTimeOfDay(rest);
    if (!time) return std::nullopt;
    return DateTime(year, month, day) + *time;
}

std::int64_t DateTime::UnixSeconds() const {
    // One millisecond before the epoch gives -1, not 0.
    return chrono::floor<chrono::seconds>(_sinceEpoch).count();
}

chrono::year_month_day DateTime::Calendar() const {
    return chrono::sys_days(chrono::floor<chrono::days>(_sinceEpoch));
}

DateTime DateTime::Date() const {
    return DateTime(chrono::floor<chrono::days>(_sinceEpoch));
}

int DateTime::DaysSince(DateTime earlier) const {
    // Counts full spans of 24 hours, not changes of date: from 23:00 to 01:00 the next day is 0,
    // and an `earlier` that is one hour later gives -1. For calendar days, subtract two values of
    // `Date`.
    return int(chrono::floor<chrono::days>(*this - earlier).count());
}

double DateTime::SecondsSince(DateTime earlier) const {
    return chrono::duration<double>(*this - earlier).count();
}

std::string DateTime::DateText() const {
    const chrono::year_month_day date = Calendar();
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

std::string DateTime::Text() const {
    // `TimeOfDay` is measured from the midnight before, so it is not negative even for dates
    // before 1970. Milliseconds are left out of the text.
    const chrono::hh_mm_ss time(TimeOfDay());
    return fmt::format("{}T{:02}:{:02}:{:02}", DateText(), time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

}  // namespace platform
