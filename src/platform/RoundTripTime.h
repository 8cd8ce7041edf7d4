#pragma once

#include "platform/DateTime.h"

namespace platform {

/// A moment as local time with its offset, which reads back the same in any time zone:
/// "2024-05-01T12:34:56.1230000+02:00".
std::string RoundTripText(DateTime utc, DateTime::Duration utcOffset);
/// Answers in UTC. A text that names no zone is taken to be `localOffset` ahead of it.
std::optional<DateTime> ParseRoundTrip(std::string_view text, DateTime::Duration localOffset);

}  // namespace platform
