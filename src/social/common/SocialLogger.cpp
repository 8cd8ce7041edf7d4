/*
 * Prefixes messages and hands them to the engine's log; plain ones pass only while the shared
 * verbose flag is set.
 */
#include "social/common/SocialLogger.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/Shared.h"

namespace social {
namespace {

// Reached through `engine::Shared`, so setter and reader meet in the same object. Quiet until
// someone turns it on.
struct Verbosity {
    bool verbose = false;
};

void Write(engine::LogLevel level, std::string_view context, std::string_view message) {
    engine::Log(level, fmt::format("[Social]::[{}]::{}", context, message));
}

}  // namespace

bool SocialLogger::VerboseLogs() {
    return engine::Shared<Verbosity>().verbose;
}

void SocialLogger::SetVerboseLogs(bool verbose) {
    engine::Shared<Verbosity>().verbose = verbose;
}

void SocialLogger::Log(std::string_view context, std::string_view message) {
    if (VerboseLogs()) Write(engine::LogLevel::Info, context, message);
}

// Does not consult the shared flag, which lets worker jobs such as those of the cache call it.
void SocialLogger::LogWarning(std::string_view context, std::string_view message) {
    Write(engine::LogLevel::Warning, context, message);
}

void SocialLogger::LogError(std::string_view context, std::string_view message) {
    Write(engine::LogLevel::Error, context, message);
}

}  // namespace social
