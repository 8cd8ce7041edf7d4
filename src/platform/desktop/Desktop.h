#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/Shared.h"
#include "platform/DateTime.h"

namespace platform {

struct DesktopOptions {
    std::filesystem::path dataFolder;    ///< Empty for `DataFolder::DefaultPath`.
    std::filesystem::path remoteConfig;  ///< A JSON object of remote values; empty for none.
    /// When set, the wall clock is a `SimulatedClock` that starts here.
    std::optional<DateTime> simulatedStart;
    std::string browserProgram = "xdg-open";  ///< Empty opens nothing.
    bool allAdverts = false;  ///< Banners, interstitials and app-open adverts too, not only rewarded videos.
    bool offline = false;     ///< The device reports no way to the internet.
};

/// Gives the running engine the desktop form of every service. Throws
/// `PlatformError`, before any save is touched, for a broken remote-config file or a data folder that cannot be used.
void InstallDesktop(const DesktopOptions& options);

/// The form in which a service was installed, for tests and tools: `Installed<SimulatedClock>().Skip(24h)`.
template <class Form>
Form& Installed() {
    return dynamic_cast<Form&>(engine::Shared<typename Form::Service>());
}

}  // namespace platform
