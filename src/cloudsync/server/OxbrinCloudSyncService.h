#pragma once

#include "cloudsync/server/ICloudSyncServer.h"
#include "social/login/ILoginService.h"

namespace social {
class GrpcChannel;
}

namespace v1 {
class PlayerState;
}

namespace cloudsync {

/// The backend's store of player states. It always works for the logged player, whatever id it is given.
class OxbrinCloudSyncService final : public ICloudSyncServer {
public:
    OxbrinCloudSyncService(std::shared_ptr<social::GrpcChannel> channel, const social::ILoginService& loginService)
        : _channel(std::move(channel)), _loginService(loginService) {}

    void SetTimeouts(int uploadTimeoutInSeconds, int downloadTimeoutInSeconds);

    Task<UploadResponse> UploadGameStateAsync(std::string userId, std::string jsonGameState,
                                              std::uint64_t gameStateVersion, MetadataDetail metadataDetail,
                                              CancellationToken cancellation) override;
    Task<GetLatestMetadataResponse> GetLatestGameStateMetadataAsync(std::string userId,
                                                                    CancellationToken cancellation) override;
    Task<DownloadResponse> DownloadGameStateAsync(std::string userId, CancellationToken cancellation) override;

private:
    /// The whole state, or the one member that is named. None, with the reason in `errors`, when that failed.
    Task<std::optional<v1::PlayerState>> DownloadPlayerStateAsync(std::string member, std::string caller,
                                                                  social::ErrorRegistry& errors,
                                                                  CancellationToken cancellation);

    std::shared_ptr<social::GrpcChannel> _channel;
    const social::ILoginService& _loginService;
    int _uploadTimeoutInSeconds = 5;
    int _downloadTimeoutInSeconds = 5;
};

}  // namespace cloudsync
