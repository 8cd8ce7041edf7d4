#include "platform/desktop/DesktopDevices.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

#include "engine/base/Log.h"

namespace platform {

void DesktopBrowser::Open(const std::string& address) {
    // The opener would as gladly run a local file, or take the address for an option.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        engine::Log(engine::LogLevel::Warning, fmt::format("Not a web address: \"{}\"", address));
        return;
    }
    _lastAddress = address;
    if (_program.empty()) return;

    char* const arguments[] = {_program.data(), _lastAddress.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, _program.c_str(), nullptr, nullptr, arguments, environ)) {
        engine::Log(engine::LogLevel::Warning, fmt::format("Cannot open {} with {}: {}", address, _program,
                                                           std::generic_category().message(error)));
        return;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace platform
