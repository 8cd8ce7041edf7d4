#pragma once

#include "cloudsync/dev/SocialCoreDevTool.h"
#include "cloudsync/game/ConflictWindow.h"

namespace scenes {

/// Hidden until it is opened, and then above everything, the loading screen too.
cloudsync::DebugConflictWindow& AddConflictWindow(GameObject& parent);

/// The developer's panels for the login, its providers and the nickname; hidden until they are opened.
cloudsync::SocialCoreDevTool& AddSocialDevTools(GameObject& parent, std::optional<social::SocialCoreOptions> options,
                                                cloudsync::SocialCoreDevTool::StartUp startUp);

}  // namespace scenes
