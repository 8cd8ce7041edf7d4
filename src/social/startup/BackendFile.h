#pragma once

#include <filesystem>

#include "engine/tasks/Future.h"
#include "social/startup/SocialCoreInitializer.h"

namespace social {

/// Players sign in with the device, then with Play Games.
std::shared_ptr<AuthProvidersQueue> DesktopProvidersQueue();

/// Configures the layer from a JSON object with "endpoint", "client_id" and "game_secret", and optionally "realm",
/// "verbose", "ca_file" (relative to the file) and "token_salt". Needs the desktop services;
/// throws `PlatformError`, which never quotes a value. Nothing connects yet.
void ConfigureBackend(const std::filesystem::path& file);

/// Configures the layer as above and starts it in the background. A start that fails is logged and answers none.
engine::Future<std::optional<SocialCoreInitializationToken>> StartBackend(const std::filesystem::path& file);

}  // namespace social
