#pragma once

#include "cloudsync/server/GameStateMetadata.h"
#include "core/Game.h"
#include "engine/base/NamedEnum.h"

namespace cloudsync {

NAMED_ENUM(ResolutionStrategy, None, ChooseLocalAndOverrideServer, ChooseServerAndOverrideLocal, CustomMerge);

/// The answer to a conflict, with the state that is to be uploaded, applied here, or both.
using ConflictResolutionCallback = std::function<void(ResolutionStrategy, std::string newJsonGameState)>;

/// All that cloud sync knows of the game's data.
class CloudSyncGameFacade {
public:
    virtual ~CloudSyncGameFacade() = default;

    /// Must call back once, now or later, with a strategy other than `None`: the sync waits for as long as it takes.
    virtual void ResolveConflict(const GameStateMetadata& clientMetadata, const std::string& serverGameStateJson,
                                 const GameStateMetadata& serverMetadata,
                                 ConflictResolutionCallback onConflictResolved) = 0;
    /// A game is running, which has to be reset before its state can be replaced.
    virtual bool HasGameStarted() const = 0;
    /// Replaces the local state and stores it for good, or throws.
    virtual void OverrideLocalGameState(const std::string& gameStateInJsonFormat) = 0;
    /// Asked on every download. Answering the text unchanged means that nothing was converted.
    virtual std::string UpgradeGameStateFormat(const std::string& serverGameStateUsingOldFormat,
                                               int gameStateOldFormatVersion, int gameStateNewFormatVersion) = 0;
};

}  // namespace cloudsync
