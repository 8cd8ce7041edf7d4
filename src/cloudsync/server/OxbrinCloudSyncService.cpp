#include "cloudsync/server/OxbrinCloudSyncService.h"

#include <fmt/format.h>

#include <charconv>

#include "cloudsync/CloudSyncLogger.h"
#include "cloudsync/server/CloudSyncErrors.h"
#include "cloudsync/server/MetadataUtilsForOxbrinServer.h"
#include "social/proto/player.pb.h"
#include "social/service/OxbrinUtils.h"

namespace cloudsync {
namespace {

using namespace CloudSyncErrors;
using social::Refused;
using social::RpcException;
using social::StatusCode;
using Payload = MetadataUtilsForOxbrinServer;

constexpr const char* kUploadCaller = "UploadGameStateAsync";

social::CallOptions OptionsFor(const social::ZelvoPlayer& player, int timeoutInSeconds,
                               CancellationToken cancellation) {
    return {player.AccessToken().BearerTokenMetadata(), social::OxbrinUtils::GetRequestTimeout(float(timeoutInSeconds)),
            std::move(cancellation)};
}

std::uint64_t ParseVersion(const std::string& text) {
    std::uint64_t version = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, version);
    if (error != std::errc() || stop != end) throw std::runtime_error("The state's version is not a decimal number");
    return version;
}

/// From any message that tells a state's version and time.
template <class State>
GameStateMetadata NewGameStateMetadata(MetadataDetail detail, const State& state) {
    const double seconds = double(state.modifiedat().seconds()) + state.modifiedat().nanos() / 1e9;
    return {std::move(detail), ParseVersion(state.version()), platform::DateTime::FromUnixSeconds(seconds)};
}

UploadResponse UploadFailure(const RpcException& failure) {
    const std::string cause = fmt::format("Status: {} | Error:{}", NameOf(failure.Status()), failure.what());
    if (failure.Status() == StatusCode::DeadlineExceeded) {
        return Refused<UploadResponse>(DeadlineExceededError, kUploadCaller,
                                       "Couldn't upload the game state. | " + cause);
    }
    return Refused<UploadResponse>(UploadExceptionError, kUploadCaller,
                                   fmt::format("RpcException. Couldn't upload the game state. Trace Id: {} | {}",
                                               social::TraceIdOf(failure.Trailers()), cause));
}

UploadResponse UploadRefusal(const v1::SetPlayerStateResponse& answer, std::uint64_t sentVersion) {
    if (!answer.has_error()) return Refused<UploadResponse>(UploadError, kUploadCaller, "The answer is empty");
    if (answer.error() == v1::SetPlayerStateResponse::VERSION_MISMATCH) {
        return Refused<UploadResponse>(VersionMismatchError, kUploadCaller,
                                       fmt::format("Local version: {}", sentVersion));
    }
    return Refused<UploadResponse>(UploadError, kUploadCaller, v1::SetPlayerStateResponse::Error_Name(answer.error()));
}

std::string DescribeDownloadFailure(const RpcException& failure) {
    const std::string status = NameOf(failure.Status());
    if (failure.Status() == StatusCode::DeadlineExceeded) {
        return fmt::format("Couldn't download the game state. | Status: {} | Error:{}", status, failure.what());
    }
    return fmt::format("RpcException. Couldn't download the game state. Trace Id: {} Status: {} Error:{}",
                       social::TraceIdOf(failure.Trailers()), status, failure.what());
}

}  // namespace

void OxbrinCloudSyncService::SetTimeouts(int uploadTimeoutInSeconds, int downloadTimeoutInSeconds) {
    _uploadTimeoutInSeconds = uploadTimeoutInSeconds;
    _downloadTimeoutInSeconds = downloadTimeoutInSeconds;
    CloudSyncLogger::Log(fmt::format("Updated Oxbrin timeouts ►  Upload: {}s - Download: {}s", uploadTimeoutInSeconds,
                                     downloadTimeoutInSeconds));
}

Task<UploadResponse> OxbrinCloudSyncService::UploadGameStateAsync(std::string, std::string jsonGameState,
                                                                  std::uint64_t gameStateVersion,
                                                                  MetadataDetail metadataDetail,
                                                                  CancellationToken cancellation) {
    const social::PlayerPtr player = _loginService.LoggedPlayer();
    if (!player) co_return Refused<UploadResponse>(UserNotLoggedError, kUploadCaller);
    std::optional<std::string> payload = Payload::AppendMetadataToGameState(metadataDetail, jsonGameState);
    if (!payload) co_return Refused<UploadResponse>(MetadataParsingError, kUploadCaller);

    v1::SetPlayerStateRequest request;
    request.set_value(std::move(*payload));
    request.set_version(std::to_string(gameStateVersion));
    cancellation.ThrowIfCancellationRequested();
    try {
        const social::CallOptions options = OptionsFor(*player, _uploadTimeoutInSeconds, cancellation);
        const auto reply = co_await _channel->Call(social::rpc::kSetPlayerState, request, options);
        if (!reply.response.has_success()) co_return UploadRefusal(reply.response, gameStateVersion);

        UploadResponse response;
        response.Metadata = NewGameStateMetadata(metadataDetail, reply.response.success());
        co_return response;
    } catch (const RpcException& failure) {
        cancellation.ThrowIfCancellationRequested();
        co_return UploadFailure(failure);
    }
}

Task<GetLatestMetadataResponse> OxbrinCloudSyncService::GetLatestGameStateMetadataAsync(
    std::string, CancellationToken cancellation) {
    const std::string caller = "GetLatestGameStateMetadataAsync";
    const std::string member = Payload::kMetadataHeader;
    GetLatestMetadataResponse response;
    const auto state = co_await DownloadPlayerStateAsync(member, caller, response.ErrorRegistry, cancellation);
    if (!state) co_return response;

    const std::optional<MetadataDetail> detail = Payload::ParseMetadataDetail(state->value());
    if (!detail) co_return Refused<GetLatestMetadataResponse>(MetadataParsingGameStateError, caller);
    response.Metadata = NewGameStateMetadata(*detail, *state);
    co_return response;
}

Task<DownloadResponse> OxbrinCloudSyncService::DownloadGameStateAsync(std::string, CancellationToken cancellation) {
    const std::string caller = "DownloadGameStateAsync";
    const std::string wholeState;
    DownloadResponse response;
    const auto state = co_await DownloadPlayerStateAsync(wholeState, caller, response.ErrorRegistry, cancellation);
    if (!state) co_return response;

    std::optional<Payload::StoredState> stored = Payload::ExtractMetadataFromGameState(state->value());
    if (!stored) co_return Refused<DownloadResponse>(MetadataParsingGameStateError, caller);
    response.Metadata = NewGameStateMetadata(stored->detail, *state);
    response.JsonGameState = std::move(stored->gameStateJson);
    co_return response;
}

Task<std::optional<v1::PlayerState>> OxbrinCloudSyncService::DownloadPlayerStateAsync(std::string member,
                                                                                      std::string caller,
                                                                                      social::ErrorRegistry& errors,
                                                                                      CancellationToken cancellation) {
    const social::PlayerPtr player = _loginService.LoggedPlayer();
    if (!player) {
        errors.AddError(UserNotLoggedError, caller);
        co_return std::nullopt;
    }

    v1::GetPlayerStateRequest request;
    request.set_playerid(player->PlayerId());
    if (!member.empty()) request.set_pointer("/" + member);
    std::string details;
    try {
        cancellation.ThrowIfCancellationRequested();
        const social::CallOptions options = OptionsFor(*player, _downloadTimeoutInSeconds, cancellation);
        const auto reply = co_await _channel->Call(social::rpc::kGetPlayerState, request, options);
        if (reply.response.has_success()) co_return reply.response.success().playerstate();
        if (reply.response.has_error()) {
            CloudSyncLogger::LogError("Error downloading the game state: " +
                                      v1::GetPlayerStateResponse::Error_Name(reply.response.error()));
        }
    } catch (const RpcException& failure) {
        details = DescribeDownloadFailure(failure);
    } catch (const std::exception& failure) {
        details = failure.what();
    }
    errors.AddErrorWithDetails(DownloadExceptionError, details, caller);
    co_return std::nullopt;
}

}  // namespace cloudsync
