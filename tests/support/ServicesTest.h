#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "platform/Files.h"
#include "platform/desktop/Desktop.h"

namespace support {

/// A new, empty folder that is gone at the end of its scope.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "ranch-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    std::string Read(std::string_view name) const { return platform::ReadFile(_path / name); }
    void Write(std::string_view name, std::string_view bytes) const {
        platform::WriteFileAtomically(_path / name, bytes);
    }

private:
    std::filesystem::path _path;
};

/// An engine without a scene, with the desktop's services on a data folder of its own and a simulated wall clock.
class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() { Restart(); }
    void TearDown() override { EXPECT_EQ(running->FailureCount(), 0); }

    /// Ends the game without saving and starts it again.
    void Restart() {
        running.emplace();
        platform::InstallDesktop(options);
    }
    void RunFor(float seconds) {
        constexpr float kFrame = 0.125f;
        for (float passed = 0; passed < seconds; passed += kFrame) running->Step(kFrame);
    }

    TempFolder folder;
    platform::DesktopOptions options{
        .dataFolder = folder.Path(), .simulatedStart = platform::DateTime(2025, 3, 1, 12), .browserProgram = ""};
    std::vector<std::string> logged;
    engine::LogCapture capture{[this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); }};
    std::optional<engine::Engine> running;
};

}  // namespace support
