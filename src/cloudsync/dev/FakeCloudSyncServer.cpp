#include "cloudsync/dev/FakeCloudSyncServer.h"

#include <fmt/format.h>

#include "cloudsync/CloudSyncLogger.h"
#include "cloudsync/server/CloudSyncErrors.h"
#include "cloudsync/server/MetadataUtilsForOxbrinServer.h"
#include "engine/tasks/Tasks.h"
#include "platform/WallClock.h"

namespace cloudsync {
namespace {

using namespace CloudSyncErrors;
using social::Refused;
using Payload = MetadataUtilsForOxbrinServer;

constexpr float kShortestDelay = 0.3f;
constexpr float kLongestDelay = 0.699f;

}  // namespace

Task<UploadResponse> FakeCloudSyncServer::UploadGameStateAsync(std::string userId, std::string jsonGameState,
                                                               std::uint64_t gameStateVersion,
                                                               MetadataDetail metadataDetail,
                                                               CancellationToken cancellation) {
    const char* caller = "UploadGameStateAsync";
    cancellation.ThrowIfCancellationRequested();
    UserServerData& user = *SearchOrCreatePlayer(userId, true);
    if (user.fakeMetadata.m_version != gameStateVersion) {
        co_return Refused<UploadResponse>(
            VersionMismatchError, caller,
            fmt::format("Client version: {}, Server version: {}", gameStateVersion, user.fakeMetadata.m_version));
    }
    const std::optional<std::string> payload = Payload::AppendMetadataToGameState(metadataDetail, jsonGameState);
    if (!payload) co_return Refused<UploadResponse>(MetadataParsingError, caller);

    UploadResponse response;
    response.Metadata = GameStateMetadata(metadataDetail, gameStateVersion + 1, Shared<platform::WallClock>().UtcNow());
    user.fakeMetadata = response.Metadata;
    user.fakeServerGameState = *payload;
    co_await Dawdle(cancellation);
    co_return response;
}

Task<GetLatestMetadataResponse> FakeCloudSyncServer::GetLatestGameStateMetadataAsync(std::string userId,
                                                                                     CancellationToken cancellation) {
    co_await Dawdle(cancellation);
    GetLatestMetadataResponse response;
    static_cast<CloudSyncResponse&>(response) = Read(userId, "GetLatestGameStateMetadataAsync");
    co_return response;
}

Task<DownloadResponse> FakeCloudSyncServer::DownloadGameStateAsync(std::string userId, CancellationToken cancellation) {
    co_await Dawdle(cancellation);
    co_return Read(userId, "DownloadGameStateAsync");
}

FakeCloudSyncServer::UserServerData* FakeCloudSyncServer::SearchOrCreatePlayer(const std::string& userId, bool create) {
    if (!create || _usersData.Contains(userId)) return _usersData.Find(userId);
    CloudSyncLogger::Log("New user registered in fake server: " + userId);
    return &_usersData[userId];
}

Task<> FakeCloudSyncServer::Dawdle(CancellationToken cancellation) {
    return Shared<Tasks>().Delay(_delays.Range(kShortestDelay, kLongestDelay), std::move(cancellation));
}

DownloadResponse FakeCloudSyncServer::Read(const std::string& userId, const std::string& caller) {
    const UserServerData* user = SearchOrCreatePlayer(userId, false);
    if (!user) return Refused<DownloadResponse>(GettingGameStateError, caller);
    const auto stored = Payload::ExtractMetadataFromGameState(user->fakeServerGameState);
    if (!stored || user->fakeServerGameState.empty()) {
        CloudSyncLogger::LogWarning("Coudln't extract metadata from game state.");
        return Refused<DownloadResponse>(MetadataParsingError, caller);
    }

    DownloadResponse response;
    response.Metadata = user->fakeMetadata;
    response.JsonGameState = stored->gameStateJson;
    return response;
}

}  // namespace cloudsync
