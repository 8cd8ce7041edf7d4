#pragma once

#include "cloudsync/server/ICloudSyncServer.h"
#include "cloudsync/sync/CloudSyncGameFacade.h"
#include "social/session/ZelvoPlayer.h"

namespace cloudsync {

class CloudSyncController;

NAMED_ENUM(SyncResult, InSyncWithServer, ConflictDetectedAndResolved, FailedToSync);

/// Compares what this device last knew of the cloud copy with what the server holds. When someone else has written
/// there, it fetches that state, lets the game choose, and carries the choice out. One run at a time.
class CloudSyncLogic {
public:
    explicit CloudSyncLogic(CloudSyncController& controller) : _controller(controller) {}

    /// Throws on cancellation and for what the game's facade throws; other failures end up in `errors`.
    Task<SyncResult> SyncWithCloudAsync(social::ErrorRegistry& errors, CancellationToken cancellation);

    bool IsSyncing() const { return _isSyncing; }
    /// The running sync may yet replace the local state.
    bool ConflictDetected() const { return _conflictDetected; }
    /// A state taken before this last rose may be one that the player has since turned down.
    int ConflictCount() const { return _conflictCount; }
    /// A newer game wrote the cloud copy. It stays set, so that this one never overwrites it.
    bool DifferentFormatErrorDetected() const { return _differentFormatErrorDetected; }

private:
    struct Run {
        social::ErrorRegistry& errors;
        CancellationToken cancellation;
        social::PlayerPtr player;
    };
    struct Resolution {
        ResolutionStrategy strategy = ResolutionStrategy::None;
        std::string gameStateJson;
    };

    Task<SyncResult> Sync(Run& run);
    Task<bool> CanSync(Run& run);
    Task<social::PlayerPtr> CheckUserLogged(Run& run);
    /// None when there is nothing to compare with, or after an error.
    Task<std::optional<GameStateMetadata>> CheckServerGameStateMetadata(Run& run);
    bool CheckFormat(Run& run, const GameStateMetadata& server);
    Task<SyncResult> CheckForConflicts(Run& run, GameStateMetadata client, GameStateMetadata server);
    Task<SyncResult> SettleConflict(Run& run, GameStateMetadata client);
    Task<Resolution> ResolveConflict(GameStateMetadata client, std::string serverJson, GameStateMetadata server);
    Task<> OverrideLocal(std::string json, std::optional<GameStateMetadata> metadata);
    /// Hands its failure over instead of throwing it, so that a reset still ends with a running game.
    Task<> StoreOverride(const std::string& json, const std::optional<GameStateMetadata>& metadata,
                         std::exception_ptr& failure);

    CloudSyncController& _controller;
    bool _isSyncing = false;
    bool _conflictDetected = false;
    int _conflictCount = 0;
    bool _differentFormatErrorDetected = false;
};

}  // namespace cloudsync
