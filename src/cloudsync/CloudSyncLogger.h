#pragma once

#include "social/common/SocialLogger.h"

namespace cloudsync {

/// The social layer's log under cloud sync's name. Plain lines appear only in verbose mode.
class CloudSyncLogger {
public:
    static constexpr std::string_view kTag = "CloudSync";

    static void Log(std::string_view message) { social::SocialLogger::Log(kTag, message); }
    static void LogWarning(std::string_view message) { social::SocialLogger::LogWarning(kTag, message); }
    static void LogError(std::string_view message) { social::SocialLogger::LogError(kTag, message); }
};

}  // namespace cloudsync
