#pragma once

#include <filesystem>
#include <optional>

#include "core/Game.h"
#include "engine/tasks/Future.h"

namespace cloudsync {
class SocialCoreDevTool;
}

namespace scenes {

/// Takes the game online, as `Shared<CloudHost>()`: it starts the login and cloud sync, and gives them their windows.
class CloudHost {
public:
    /// Once, before the first frame. Without a backend file a developer gets the fakes, and a player nothing.
    /// Throws `PlatformError` for a broken file.
    void Start(const std::filesystem::path& backendFile, bool developer);

    /// Goes on to the loading scene once the first sync is over, or after a few seconds. The loading scene counts the
    /// session, and from then on a fresh install can no longer be given its ranch back without asking.
    void LeaveSplash(GameObject& splash) const;
    void OpenDevTools() const;

private:
    std::optional<Future<>> _firstSync;
    Handle<cloudsync::SocialCoreDevTool> _devTool;
};

}  // namespace scenes
