/*
 * Sends each line to the current sink, or to standard error without one. Captures nest by keeping
 * the sink they replaced, so they must end in reverse order.
 */
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <mutex>
#include <utility>

namespace engine {
namespace {

// The log belongs to the process, like the stream it writes to.
std::recursive_mutex logMutex;
LogCapture::Sink capture;

std::string_view Prefix(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
    const std::lock_guard lock(logMutex);
    // The sink runs under the lock, so lines arrive one at a time; the mutex is recursive, so a
    // sink may itself log.
    if (capture) return capture(level, line);
    std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

LogCapture::LogCapture(Sink sink) {
    const std::lock_guard lock(logMutex);
    _previous = std::exchange(capture, std::move(sink));
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(logMutex);
    capture = std::move(_previous);
}

}  // namespace engine
