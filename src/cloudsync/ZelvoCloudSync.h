#pragma once

#include <memory>

#include "core/Game.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Future.h"

namespace social {
class ILoginService;
class OxbrinClient;
}  // namespace social

namespace cloudsync {

class CloudSyncGameFacade;
class ICloudSyncServer;
class IResetGameBehaviour;
struct GameStateMetadata;
enum class CloudSyncStatus : int;

/// The game's way into cloud sync. It is always there; until a host has started cloud sync, it refuses with a warning,
/// so the game asks `IsInitialized` first: on a desktop without a backend cloud sync never starts.
class ZelvoCloudSync {
public:
    static constexpr const char* kMetadataFolder = "CloudSync";

    /// All of these must live as long as the engine.
    struct Setup {
        const social::OxbrinClient* oxbrinClient = nullptr;  ///< Not needed with a server of the host's own.
        social::ILoginService* loginService = nullptr;
        CloudSyncGameFacade* gameFacade = nullptr;
        bool doSyncOnInitialize = true;
        IResetGameBehaviour* customGameResetBehaviour = nullptr;  ///< May be none.
        ICloudSyncServer* serverImplementation = nullptr;         ///< None for the backend's.
        const char* metadataFolder = kMetadataFolder;             ///< In the data folder.
    };

    /// Ends when the first sync has; from then on syncs start by themselves. A second call does nothing.
    static Task<> InitializeAsync(Setup setup, CancellationToken cancellation = {});
    /// From the moment a host has begun to start it, also while its first sync runs.
    static bool IsInitialized();

    /// Starts at once and need not be waited for. Answers the cloud copy's new metadata, or null when refused.
    static Future<std::shared_ptr<const GameStateMetadata>> UploadGameStateAsync(std::string gameStateJson,
                                                                                 CancellationToken cancellation = {});
    static Task<> ForceDoSyncAsync(CancellationToken cancellation = {});

    static CloudSyncStatus CurrentStatus();
    /// Carries the old and the new status. None before the start.
    static Event<CloudSyncStatus, CloudSyncStatus>* OnStatusChanged();
    /// Only for the backend's server.
    static void UpdateTimeouts(int uploadTimeoutInSeconds, int downloadTimeoutInSeconds);

    /// Makes this device forget the cloud copy, so that it is fetched before anything overwrites it.
    static void ClearMetadata();
    /// The same before the start, also in a run that never starts cloud sync.
    static void DiscardStoredMetadata(const char* metadataFolder = kMetadataFolder);

    static Task<std::string> GetCloudSyncDebugInfoAsync();
    static void DebugForceResetGame();
};

}  // namespace cloudsync
