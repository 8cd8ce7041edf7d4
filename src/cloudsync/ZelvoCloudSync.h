#pragma once

#include <memory>

#include "core/Game.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Future.h"

namespace cloudsync {

struct GameStateMetadata;

/// The game's way into cloud sync. It is always there; until a host has started cloud sync, it refuses with a warning.
class ZelvoCloudSync {
public:
    /// Starts at once and need not be waited for. Answers the cloud copy's new metadata, or null when refused.
    static Future<std::shared_ptr<const GameStateMetadata>> UploadGameStateAsync(std::string gameStateJson,
                                                                                 CancellationToken cancellation = {});
};

}  // namespace cloudsync
