#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/desktop/Desktop.h"

namespace fuzz {

/// A running engine with the desktop's services on a data folder of its own, and a log that goes nowhere: what the
/// game needs around a reader. Made once per process, since every input is read under the same conditions.
class Services {
public:
    Services() {
        std::string pattern = std::filesystem::temp_directory_path() / "ranch-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        _folder = pattern;
        _engine.emplace();
        platform::InstallDesktop(
            {.dataFolder = _folder, .simulatedStart = platform::DateTime(2025, 3, 1, 12), .browserProgram = ""});
    }
    ~Services() {
        _engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

private:
    std::filesystem::path _folder;
    engine::LogCapture _silence{[](engine::LogLevel, std::string_view) {}};
    std::optional<engine::Engine> _engine;
};

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
