#pragma once

#include "cloudsync/sync/CloudSyncLogic.h"
#include "cloudsync/sync/CloudSyncStatus.h"
#include "engine/tasks/Future.h"
#include "engine/tasks/Signal.h"
#include "social/cache/CacheSystem.h"
#include "social/login/ILoginService.h"

namespace cloudsync {

class IResetGameBehaviour;

/// The live side of cloud sync: its status, what this device last knew of the cloud copy, and the line of uploads.
/// Uploads go one at a time, in the order asked for, and take turns with syncs. It must outlive its tasks.
class CloudSyncController {
public:
    /// The four collaborators are required, and must live as long as the controller.
    struct Setup {
        int saveGameFormatVersion = 0;
        std::filesystem::path metadataCachePath;
        ICloudSyncServer* serverInstance = nullptr;
        CloudSyncGameFacade* gameFacade = nullptr;
        social::ILoginService* loginService = nullptr;
        IResetGameBehaviour* resetGameBehaviour = nullptr;
    };
    struct SyncOutcome {
        SyncResult result = SyncResult::FailedToSync;
        social::ErrorRegistry errors{"SyncWithCloud"};
    };
    using MetadataPtr = std::shared_ptr<const GameStateMetadata>;

    explicit CloudSyncController(Setup setup);

    CloudSyncStatus CurrentStatus() const { return _currentStatus; }
    /// The old and the new status. It is raised before the new one is stored.
    Event<CloudSyncStatus, CloudSyncStatus> StatusChanged;
    bool IsUploading() const { return _isUploading; }

    Task<SyncOutcome> SyncWithCloudAsync(CloudSyncReason reason, CancellationToken cancellation = {});
    /// Answers the cloud copy's new metadata, or null. When that copy is not the one this device knows, it is left
    /// alone unless `autoSyncWithServerIfNeeded` lets a sync settle the matter.
    Task<MetadataPtr> UploadGameStateAsync(std::string gameStateJson, bool autoSyncWithServerIfNeeded,
                                           CancellationToken cancellation = {});
    /// Sends the latest state again if its upload failed, unless a conflict has come up since.
    Task<> CatchUpAsync();

    /// Of version 0 when the file is missing or unreadable.
    Task<GameStateMetadata> LoadClientMetadataAsync();
    void ClearMetadata();
    Task<> ResetGameNowAsync();

    int SaveGameFormatVersion() const { return _setup.saveGameFormatVersion; }
    ICloudSyncServer& ServerInstance() const { return *_setup.serverInstance; }
    CloudSyncGameFacade& GameFacade() const { return *_setup.gameFacade; }
    social::ILoginService& LoginService() const { return *_setup.loginService; }
    IResetGameBehaviour& ResetGameBehaviour() const { return *_setup.resetGameBehaviour; }

private:
    friend class CloudSyncLogic;

    struct Upload {
        std::string gameStateJson;
        int conflictCount = 0;  ///< As it stood when the state was taken.
        CancellationToken cancellation;
    };
    struct Download {
        GameStateMetadata metadata;
        std::string gameStateJson;
        bool upgraded = false;
    };
    using MetadataTask = Task<std::optional<GameStateMetadata>>;

    void SetCurrentStatus(CloudSyncStatus status);
    bool IsOvertakenByConflict(const Upload& upload) const;
    MetadataTask UploadAndRepair(const Upload& upload, bool autoSyncWithServerIfNeeded);
    MetadataTask TryUpload(const Upload& upload, social::ErrorRegistry& errors);
    /// The call itself, on top of `version`, whatever else is going on.
    MetadataTask SendAsync(social::PlayerPtr player, const std::string& json, std::uint64_t version,
                           social::ErrorRegistry& errors, CancellationToken cancellation);
    MetadataTask SendAndRemember(social::PlayerPtr player, const std::string& json, std::uint64_t version,
                                 social::ErrorRegistry& errors, CancellationToken cancellation);
    Task<std::optional<Download>> DownloadGameStateAndUpgradeIfNeededAsync(social::PlayerPtr player,
                                                                           social::ErrorRegistry& errors,
                                                                           CancellationToken cancellation);
    GameStateMetadata FreshMetadata() const;
    Task<> ReadMetadataFile();
    Task<> SetAndSaveLatestMetadataAsync(GameStateMetadata metadata);

    Setup _setup;
    CloudSyncLogic _logic{*this};
    social::CacheSystem<GameStateMetadata> _cacheSystem;
    GameStateMetadata _latestMetadata;
    Future<> _metadataFileRead;
    CloudSyncStatus _currentStatus = CloudSyncStatus::Idle;

    bool _isUploading = false;
    int _uploadsAsked = 0;
    int _uploadsEnded = 0;
    std::optional<Upload> _unsent;
    Signal _turnChanged;  ///< An upload or a sync has ended, or a conflict has come up.
};

}  // namespace cloudsync
