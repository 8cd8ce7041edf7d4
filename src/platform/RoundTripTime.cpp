/*
 * Writes a moment as local time followed by its offset and reads such text back into UTC: the
 * offset is added on the way out and taken off on the way in.
 */
#include "platform/RoundTripTime.h"

#include <fmt/format.h>

namespace platform {
namespace {

constexpr std::size_t kOffsetLength = std::string_view("+02:00").size();

/// The offset that the text ends in, if it does.
std::optional<DateTime::Duration> TrailingOffset(std::string_view text) {
    if (text.size() < kOffsetLength) return std::nullopt;
    const std::string_view offset = text.substr(text.size() - kOffsetLength);
    // A bare date such as "2024-05-01" also has a sign six characters from its end, so the parse
    // below must succeed too.
    if (offset[0] != '+' && offset[0] != '-') return std::nullopt;
    const std::optional<DateTime> span = DateTime::Parse(fmt::format("1970-01-01T{}:00", offset.substr(1)));
    if (!span) return std::nullopt;
    return offset[0] == '-' ? -span->SinceEpoch() : span->SinceEpoch();
}

}  // namespace

std::string RoundTripText(DateTime utc, DateTime::Duration utcOffset) {
    const DateTime local = utc + utcOffset;
    // The sign is written apart, so the split works on the magnitude: minus 90 minutes gives 1 and
    // 30, hence "-01:30".
    const auto minutes = std::abs(std::chrono::duration_cast<std::chrono::minutes>(utcOffset).count());
    return fmt::format("{}.{:03}0000{}{:02}:{:02}", local.Text(), local.TimeOfDay().count() % 1000,
                       utcOffset.count() < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::optional<DateTime> ParseRoundTrip(std::string_view text, DateTime::Duration localOffset) {
    DateTime::Duration offset = text.ends_with('Z') ? DateTime::Duration(0) : localOffset;
    if (const std::optional<DateTime::Duration> named = TrailingOffset(text)) {
        offset = *named;
        text.remove_suffix(kOffsetLength);
    }
    const std::optional<DateTime> local = DateTime::Parse(text);
    // 12:34 with "+02:00" becomes 10:34 UTC.
    return local ? std::optional(*local - offset) : std::nullopt;
}

}  // namespace platform
