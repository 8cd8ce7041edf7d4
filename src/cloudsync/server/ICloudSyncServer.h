#pragma once

#include "cloudsync/server/GameStateMetadata.h"
#include "core/Game.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "social/service/ServerResponses.h"

namespace cloudsync {

struct CloudSyncResponse : social::ServerResponse {
    GameStateMetadata Metadata;  ///< Of the server's state after the call; empty when it failed.
};

struct UploadResponse final : CloudSyncResponse {};
struct GetLatestMetadataResponse final : CloudSyncResponse {};
struct DownloadResponse final : CloudSyncResponse {
    std::string JsonGameState;  ///< Without the metadata.
};

/// Keeps one saved state for each player. Failures come back inside the answers, as `CloudSyncErrors`.
class ICloudSyncServer {
public:
    virtual ~ICloudSyncServer() = default;

    /// Refused with `VersionMismatchError` unless `gameStateVersion` is the version that the server holds.
    virtual Task<UploadResponse> UploadGameStateAsync(std::string userId, std::string jsonGameState,
                                                      std::uint64_t gameStateVersion, MetadataDetail metadataDetail,
                                                      CancellationToken cancellation) = 0;
    virtual Task<GetLatestMetadataResponse> GetLatestGameStateMetadataAsync(std::string userId,
                                                                            CancellationToken cancellation) = 0;
    virtual Task<DownloadResponse> DownloadGameStateAsync(std::string userId, CancellationToken cancellation) = 0;
};

}  // namespace cloudsync
