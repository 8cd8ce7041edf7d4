#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the standard error stream, or to the innermost `LogCapture`. Safe from any thread.
void Log(LogLevel level, std::string_view line);

/// Receives the log's lines for as long as it lives.
class LogCapture {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    explicit LogCapture(Sink sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    Sink _previous;
};

}  // namespace engine
