#pragma once

#include "cloudsync/server/ICloudSyncServer.h"

namespace cloudsync {

/// Keeps each user's state in memory, for developers, and takes about half a second to answer.
class FakeCloudSyncServer final : public ICloudSyncServer {
public:
    struct UserServerData {
        GameStateMetadata fakeMetadata;
        std::string fakeServerGameState;  ///< With its metadata; empty until the first upload.
    };

    Task<UploadResponse> UploadGameStateAsync(std::string userId, std::string jsonGameState,
                                              std::uint64_t gameStateVersion, MetadataDetail metadataDetail,
                                              CancellationToken cancellation) override;
    Task<GetLatestMetadataResponse> GetLatestGameStateMetadataAsync(std::string userId,
                                                                    CancellationToken cancellation) override;
    Task<DownloadResponse> DownloadGameStateAsync(std::string userId, CancellationToken cancellation) override;

    /// The answer lasts until the next user is created.
    UserServerData* SearchOrCreatePlayer(const std::string& userId, bool create);
    void ClearPersistentData() { _usersData.clear(); }

private:
    Task<> Dawdle(CancellationToken cancellation);
    DownloadResponse Read(const std::string& userId, const std::string& caller);

    OrderedMap<std::string, UserServerData> _usersData;
    Random _delays;
};

}  // namespace cloudsync
