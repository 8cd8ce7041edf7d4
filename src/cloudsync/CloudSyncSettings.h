#pragma once

namespace cloudsync {

/// Read from `Shared<CloudSyncSettings>()` when cloud sync starts.
struct CloudSyncSettings {
    /// Raise it when older games could no longer play this one's saves: they then leave the cloud copy alone.
    int saveGameFormatVersion = 0;
    /// Seconds for which the game must have been paused, or the network lost, to sync on its return.
    float timeInBackgroundToTriggerACloudSync = 60;
    int uploadTimeoutInSeconds = 10;
    int downloadTimeoutInSeconds = 5;
};

}  // namespace cloudsync
