#pragma once

#include <string_view>

namespace social {

/// The layer's log: "[Social]::[context]::message". No token, code, secret or device id may be part of a message.
class SocialLogger {
public:
    static bool VerboseLogs();
    static void SetVerboseLogs(bool verbose);

    /// Written only in verbose mode. Main thread only.
    static void Log(std::string_view context, std::string_view message);
    /// These two are always written, from any thread.
    static void LogWarning(std::string_view context, std::string_view message);
    static void LogError(std::string_view context, std::string_view message);
};

}  // namespace social
