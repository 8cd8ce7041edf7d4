#include "cloudsync/sync/CloudSyncController.h"

#include <fmt/format.h>

#include "cloudsync/CloudSyncLogger.h"
#include "cloudsync/reset/ResetGameTool.h"
#include "cloudsync/server/CloudSyncErrors.h"
#include "engine/base/TypeName.h"
#include "engine/tasks/Tasks.h"
#include "social/common/Text.h"

namespace cloudsync {
namespace {

using namespace CloudSyncErrors;
using social::ErrorRegistry;
using Logger = CloudSyncLogger;

constexpr const char* kMetadataFileName = "GameStateMetadata";
constexpr const char* kUploadCaller = "UploadGameStateAsync";
constexpr const char* kUploadOvertaken = "Pending upload canceled because a conflict was detected.";

/// A lone time-out is only worth a warning.
void LogErrorRegistry(const ErrorRegistry& errors) {
    if (!errors.HasErrors()) return;
    const auto log = errors.CountErrorsByType(DeadlineExceededError) == 1 ? Logger::LogWarning : Logger::LogError;
    log(errors.ToString());
}

template <class T>
void LogRole(std::string_view role, const T& holder) {
    Logger::Log(fmt::format("{}: {}", role, TypeName(typeid(holder))));
}

}  // namespace

CloudSyncController::CloudSyncController(Setup setup)
    : _setup(std::move(setup)),
      _cacheSystem({.folder = _setup.metadataCachePath, .extension = ".json", .serializationInOtherThread = false}),
      _latestMetadata(FreshMetadata()),
      _metadataFileRead(Shared<Tasks>().Start(ReadMetadataFile())) {
    Logger::Log("CloudSyncController Initialized");
    Logger::Log(fmt::format("saveGameFormatVersion: {}", SaveGameFormatVersion()));
    Logger::Log("Metadata Path: " + _setup.metadataCachePath.string());
    LogRole("ICloudSyncServer", ServerInstance());
    LogRole("CloudSyncGameFacade", GameFacade());
    LogRole("ILoginService", LoginService());
    LogRole("IResetGameBehaviour", ResetGameBehaviour());
}

Task<CloudSyncController::SyncOutcome> CloudSyncController::SyncWithCloudAsync(CloudSyncReason reason,
                                                                               CancellationToken cancellation) {
    const double start = Time::UnscaledNow();
    Logger::Log("Starting cloud sync: " + NameOf(reason));
    SyncOutcome outcome;
    outcome.result = co_await _logic.SyncWithCloudAsync(outcome.errors, cancellation);
    Logger::Log(fmt::format("Cloud Sync Finished: {:.3f}s", Time::UnscaledNow() - start));
    LogErrorRegistry(outcome.errors);
    co_return outcome;
}

Task<CloudSyncController::MetadataPtr> CloudSyncController::UploadGameStateAsync(std::string gameStateJson,
                                                                                 bool autoSyncWithServerIfNeeded,
                                                                                 CancellationToken cancellation) {
    if (_logic.ConflictDetected()) {
        Logger::LogWarning(kUploadOvertaken);
        co_return nullptr;
    }
    Upload upload{std::move(gameStateJson), _logic.ConflictCount(), cancellation};
    _unsent.reset();
    const int turn = _uploadsAsked++;
    while (_uploadsEnded != turn) co_await _turnChanged.Next();

    std::optional<GameStateMetadata> metadata;
    std::exception_ptr failure;
    try {
        metadata = co_await UploadAndRepair(upload, autoSyncWithServerIfNeeded);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }

    const bool isLatest = ++_uploadsEnded == _uploadsAsked;
    if (isLatest && !metadata && !failure) _unsent = std::move(upload);
    _turnChanged.Raise();
    if (failure) std::rethrow_exception(failure);
    co_return metadata ? std::make_shared<const GameStateMetadata>(*metadata) : nullptr;
}

Task<> CloudSyncController::CatchUpAsync() {
    const std::optional<Upload> upload = std::exchange(_unsent, std::nullopt);
    if (!upload || IsOvertakenByConflict(*upload)) co_return;
    co_await UploadGameStateAsync(upload->gameStateJson, true, upload->cancellation);
}

Task<GameStateMetadata> CloudSyncController::LoadClientMetadataAsync() {
    co_await _metadataFileRead;
    co_return _latestMetadata;
}

void CloudSyncController::ClearMetadata() {
    _cacheSystem.Delete(kMetadataFileName);
    _latestMetadata = FreshMetadata();
    Logger::Log("Metadata cleared.");
}

Task<> CloudSyncController::ResetGameNowAsync() {
    return ResetGameTool::ResetGameAsync(ResetGameBehaviour(), nullptr);
}

void CloudSyncController::SetCurrentStatus(CloudSyncStatus status) {
    if (status == _currentStatus) return;
    Guarded([&] { StatusChanged.Invoke(_currentStatus, status); });
    _currentStatus = status;
}

bool CloudSyncController::IsOvertakenByConflict(const Upload& upload) const {
    return upload.conflictCount != _logic.ConflictCount();
}

CloudSyncController::MetadataTask CloudSyncController::UploadAndRepair(const Upload& upload,
                                                                       bool autoSyncWithServerIfNeeded) {
    ErrorRegistry errors("UploadGameState");
    std::optional<GameStateMetadata> metadata = co_await TryUpload(upload, errors);
    if (autoSyncWithServerIfNeeded && errors.HasErrorOfType(VersionMismatchError)) {
        Logger::Log("Version mismatch detected. Trying to sync with the server before uploading...");
        const SyncOutcome sync = co_await SyncWithCloudAsync(CloudSyncReason::ManuallyTriggered, upload.cancellation);
        Logger::Log(fmt::format("Sync with the server result: {} Errors: {}", NameOf(sync.result),
                                social::FlagText(sync.errors.HasErrors())));

        errors.Recycle();
        if (sync.result == SyncResult::InSyncWithServer) metadata = co_await TryUpload(upload, errors);
        if (sync.result == SyncResult::ConflictDetectedAndResolved) metadata = _latestMetadata;
    }
    LogErrorRegistry(errors);
    co_return metadata;
}

CloudSyncController::MetadataTask CloudSyncController::TryUpload(const Upload& upload, ErrorRegistry& errors) {
    co_await _metadataFileRead;
    if (_logic.IsSyncing()) {
        Logger::Log("Can't upload while a sync is in progress. We will upload after the sync operation is completed.");
    }
    while (_logic.IsSyncing() && !IsOvertakenByConflict(upload)) co_await _turnChanged.Next();
    upload.cancellation.ThrowIfCancellationRequested();

    const social::PlayerPtr player = LoginService().LoggedPlayer();
    if (IsOvertakenByConflict(upload)) {
        Logger::LogWarning(kUploadOvertaken);
    } else if (!player) {
        Logger::Log("User not logged. Can't upload the game state.");
    } else if (_logic.DifferentFormatErrorDetected()) {
        Logger::LogError(
            "Game state format between client and server mismatch. Upload will be ignored to avoid data loss. Please, "
            "align format versions between client and server.");
    } else if (_latestMetadata.IsForeignTo(player->GenerateEnvironmentKey())) {
        // The server would take it if this account's version happened to be the same.
        errors.AddErrorWithDetails(VersionMismatchError, "The local version is another account's", kUploadCaller);
    } else {
        co_return co_await SendAsync(player, upload.gameStateJson, _latestMetadata.m_version, errors,
                                     upload.cancellation);
    }
    co_return std::nullopt;
}

CloudSyncController::MetadataTask CloudSyncController::SendAsync(social::PlayerPtr player, const std::string& json,
                                                                 std::uint64_t version, ErrorRegistry& errors,
                                                                 CancellationToken cancellation) {
    const CloudSyncStatus statusBefore = _currentStatus;
    _isUploading = true;
    SetCurrentStatus(CloudSyncStatus::Uploading);

    std::optional<GameStateMetadata> metadata;
    bool isCancelled = false;
    try {
        metadata = co_await SendAndRemember(player, json, version, errors, cancellation);
    } catch (const TaskCancelled&) {
        Logger::LogWarning("Upload operation cancelled");
        isCancelled = true;
    } catch (const std::exception& failure) {
        errors.AddError(Reworded(UploadExceptionError, failure.what()), kUploadCaller);
    }

    SetCurrentStatus(statusBefore);
    _isUploading = false;
    _turnChanged.Raise();
    if (isCancelled) throw TaskCancelled();
    co_return metadata;
}

CloudSyncController::MetadataTask CloudSyncController::SendAndRemember(social::PlayerPtr player,
                                                                       const std::string& json, std::uint64_t version,
                                                                       ErrorRegistry& errors,
                                                                       CancellationToken cancellation) {
    if (json.empty()) throw std::invalid_argument("Can't upload an empty game state. ");
    // Someone else may have signed in while a conflict was waiting for its answer.
    const std::string environmentKey = player->GenerateEnvironmentKey();
    const social::PlayerPtr logged = LoginService().LoggedPlayer();
    if (!logged || logged->GenerateEnvironmentKey() != environmentKey) {
        errors.AddError(UserNotLoggedError, kUploadCaller);
        co_return std::nullopt;
    }

    const MetadataDetail detail = MetadataDetail::OfThisDevice(SaveGameFormatVersion());
    Logger::Log("Upload game state: " + detail.ToString());
    UploadResponse response =
        co_await ServerInstance().UploadGameStateAsync(player->PlayerId(), json, version, detail, cancellation);
    if (!response.Success()) {
        errors.Merge(response.ErrorRegistry);
        co_return std::nullopt;
    }

    response.Metadata.m_environmentKey = environmentKey;
    Logger::Log("Save game uploaded. New metadata: " + response.Metadata.ToString());
    co_await SetAndSaveLatestMetadataAsync(response.Metadata);
    co_return response.Metadata;
}

Task<std::optional<CloudSyncController::Download>> CloudSyncController::DownloadGameStateAndUpgradeIfNeededAsync(
    social::PlayerPtr player, ErrorRegistry& errors, CancellationToken cancellation) {
    if (!player) {
        errors.AddError(DownloadFailedNullReferenceError, "DownloadGameStateAndUpgradeIfNeededAsync");
        co_return std::nullopt;
    }
    const DownloadResponse response =
        co_await ServerInstance().DownloadGameStateAsync(player->PlayerId(), cancellation);
    if (!response.Success()) {
        errors.AddError(GettingGameStateError, "DownloadGameStateAndUpgradeIfNeededAsync");
        co_return std::nullopt;
    }

    const int serverFormat = response.Metadata.m_metadataDetail.m_saveGameFormatVersion;
    Logger::Log(fmt::format("Upgrading game state from version {} to {}", serverFormat, SaveGameFormatVersion()));
    Download download;
    download.gameStateJson =
        GameFacade().UpgradeGameStateFormat(response.JsonGameState, serverFormat, SaveGameFormatVersion());
    download.upgraded = download.gameStateJson != response.JsonGameState;
    download.metadata = response.Metadata;
    download.metadata.m_environmentKey = player->GenerateEnvironmentKey();
    co_return download;
}

GameStateMetadata CloudSyncController::FreshMetadata() const {
    return {MetadataDetail::OfThisDevice(SaveGameFormatVersion()), 0, platform::DateTime(1, 1, 1)};
}

Task<> CloudSyncController::ReadMetadataFile() {
    const std::string name = kMetadataFileName;
    try {
        const bool exists = co_await _cacheSystem.IsOnDisk(name);
        if (!exists) co_return;
        const std::optional<GameStateMetadata> stored = co_await _cacheSystem.Load(name);
        if (stored) _latestMetadata = *stored;
    } catch (const std::exception& failure) {
        Logger::LogWarning(fmt::format("The stored metadata is unreadable: {}", failure.what()));
    }
}

Task<> CloudSyncController::SetAndSaveLatestMetadataAsync(GameStateMetadata metadata) {
    const std::string name = kMetadataFileName;
    _latestMetadata = metadata;
    co_await _cacheSystem.Cache(metadata, name, true);
}

}  // namespace cloudsync
