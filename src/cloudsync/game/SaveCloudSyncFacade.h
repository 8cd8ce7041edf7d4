#pragma once

#include "cloudsync/sync/CloudSyncGameFacade.h"

namespace cloudsync {

class DebugConflictWindow;

/// `SaveFile` as cloud sync sees it. A save that has been played wins over one that has not; otherwise the player
/// is asked.
class SaveCloudSyncFacade final : public CloudSyncGameFacade {
public:
    explicit SaveCloudSyncFacade(Handle<DebugConflictWindow> conflictCloudSyncWindow)
        : _conflictCloudSyncWindow(std::move(conflictCloudSyncWindow)) {}

    /// Throws `platform::JsonError` for a cloud copy that cannot be read in full.
    void ResolveConflict(const GameStateMetadata& clientMetadata, const std::string& serverGameStateJson,
                         const GameStateMetadata& serverMetadata,
                         ConflictResolutionCallback onConflictResolved) override;
    bool HasGameStarted() const override;
    void OverrideLocalGameState(const std::string& gameStateInJsonFormat) override;
    std::string UpgradeGameStateFormat(const std::string& gameState, int, int) override { return gameState; }

private:
    Handle<DebugConflictWindow> _conflictCloudSyncWindow;
};

}  // namespace cloudsync
