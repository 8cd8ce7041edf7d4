/*
 * Runs a sync as a chain of coroutines: a connection and a free turn, a logged-in player, the
 * server's metadata, the comparison with what this device stored, and, on a conflict, the
 * download, the game's choice, the upload and the local override. A `Run` carries the errors, the
 * cancellation token and the player through the steps; the player must be known before the server
 * is asked. State shared with the uploads is changed before `_turnChanged` is raised. Exceptions
 * travel up to `SyncWithCloudAsync`, which tidies up and throws them again.
 */
#include "cloudsync/sync/CloudSyncLogic.h"

#include <fmt/format.h>

#include "cloudsync/CloudSyncLogger.h"
#include "cloudsync/reset/ResetGameTool.h"
#include "cloudsync/server/CloudSyncErrors.h"
#include "cloudsync/sync/CloudSyncController.h"
#include "engine/tasks/Tasks.h"
#include "social/common/Text.h"
#include "social/connectivity/ConnectivityChecker.h"
#include "social/login/ZelvoLogin.h"

namespace cloudsync {
namespace {

using namespace CloudSyncErrors;
using enum ResolutionStrategy;
using enum SyncResult;
using Logger = CloudSyncLogger;

constexpr double kLongestLoginWait = 3;

void LogDifferences(const GameStateMetadata& client, const GameStateMetadata& server) {
    if (client.m_version != server.m_version) {
        Logger::Log(fmt::format("Client save game version is lower than server version: {}<{}", client.m_version,
                                server.m_version));
    }
    if (client.IsForeignTo(server.m_environmentKey)) {
        Logger::Log(fmt::format("Environment has changed. Client: {}  Server:{}", client.m_environmentKey,
                                server.m_environmentKey));
    }
    if (client.m_metadataDetail.m_deviceId != server.m_metadataDetail.m_deviceId) {
        Logger::Log(fmt::format("Player played in two devices: {} and {}", client.m_metadataDetail.m_deviceId,
                                server.m_metadataDetail.m_deviceId));
    }
    if (client.NeverUploaded()) Logger::Log("The client never uploaded a save game in this device.");
}

}  // namespace

Task<SyncResult> CloudSyncLogic::SyncWithCloudAsync(social::ErrorRegistry& errors, CancellationToken cancellation) {
    // A second call during a sync returns at once, with nothing added to `errors` and the status
    // left alone.
    if (std::exchange(_isSyncing, true)) {
        Logger::Log("Cloud sync already in progress. Ignoring this call...");
        co_return FailedToSync;
    }

    Run run{errors, cancellation, nullptr};
    SyncResult result = FailedToSync;
    std::exception_ptr failure;
    try {
        result = co_await Sync(run);
    } catch (const TaskCancelled&) {
        Logger::LogWarning("Sync with cloud operation cancelled!");
        failure = std::current_exception();
    } catch (const std::exception& exception) {
        errors.AddError(Reworded(CloudSyncExceptionError, exception.what()), "SyncWithCloudAsync");
        failure = std::current_exception();
    }

    // The flags drop before the signal, so whoever wakes on it finds the sync over. An exception
    // waits in `failure` until then: thrown straight from a catch block, it would leave
    // `_isSyncing` set and later syncs would be ignored.
    _isSyncing = false;
    _conflictDetected = false;
    // An upload may still be running, for example when `CanSync` gave up for lack of a connection;
    // the status is then left to that upload.
    if (!_controller.IsUploading()) _controller.SetCurrentStatus(CloudSyncStatus::Idle);
    _controller._turnChanged.Raise();
    if (failure) std::rethrow_exception(failure);
    co_return result;
}

Task<SyncResult> CloudSyncLogic::Sync(Run& run) {
    const bool canSync = co_await CanSync(run);
    if (!canSync) co_return FailedToSync;
    _controller.SetCurrentStatus(CloudSyncStatus::Syncing);
    run.player = co_await CheckUserLogged(run);
    if (!run.player) co_return FailedToSync;

    const std::optional<GameStateMetadata> server = co_await CheckServerGameStateMetadata(run);
    // An empty `server` has two meanings, told apart by the registry: with errors the check
    // failed, without them there is no cloud copy to differ from.
    if (run.errors.HasErrors()) co_return FailedToSync;
    if (!server) {
        Logger::Log("No metadata found in the server. The client can upload for the first time the game state");
        co_return InSyncWithServer;
    }

    const GameStateMetadata client = co_await _controller.LoadClientMetadataAsync();
    Logger::Log("Client metadata: " + client.ToString());
    run.cancellation.ThrowIfCancellationRequested();
    co_return co_await CheckForConflicts(run, client, *server);
}

Task<bool> CloudSyncLogic::CanSync(Run& run) {
    social::ConnectivityChecker* checker = Shared<social::ZelvoLogin>().ConnectivityChecker();
    if (!checker) {
        Logger::Log("ConnectivityChecker is null. Skipping sync!");
        co_return false;
    }
    const social::ConnectionStatus connection = co_await checker->GetConnectivityStatus();
    if (connection != social::ConnectionStatus::Online) {
        Logger::Log("No internet connection. Skipping sync!");
        co_return false;
    }

    // The signal also rises for other reasons than a finished upload, so the loop asks again after
    // each wake-up. The wait takes no token: a cancellation during it is noticed by the check that
    // follows.
    if (_controller.IsUploading()) {
        Logger::Log("Upload game state is in progress. Waiting until it finish to execute this sync.");
    }
    while (_controller.IsUploading()) co_await _controller._turnChanged.Next();
    run.cancellation.ThrowIfCancellationRequested();
    co_return true;
}

Task<social::PlayerPtr> CloudSyncLogic::CheckUserLogged(Run& run) {
    Logger::Log("Checking if user is logged...");
    const social::ILoginService& login = _controller.LoginService();
    // Unscaled time keeps a changed time scale from stretching the wait. Begun at 10.0, it gives
    // up at 13.0.
    const double limit = Time::UnscaledNow() + kLongestLoginWait;
    while (login.IsLoginInProcess() && Time::UnscaledNow() < limit) co_await Shared<Tasks>().Delay(0, run.cancellation);

    // The loop ends for two reasons, so the login is asked once more. One still in process counts
    // as no player.
    const bool gaveUp = login.IsLoginInProcess();
    if (gaveUp) Logger::Log("Max time waiting for login. Aborting sync.");
    const social::PlayerPtr player = gaveUp ? nullptr : login.LoggedPlayer();
    Logger::Log(player ? "User logged with id: " + player->ToString() : "User not logged. Cannot sync with cloud.");
    co_return player;
}

Task<std::optional<GameStateMetadata>> CloudSyncLogic::CheckServerGameStateMetadata(Run& run) {
    Logger::Log("Get latest game state metadata");
    GetLatestMetadataResponse response =
        co_await _controller.ServerInstance().GetLatestGameStateMetadataAsync(run.player->PlayerId(), run.cancellation);
    if (!response.Success()) {
        run.errors.Merge(response.ErrorRegistry);
        co_return std::nullopt;
    }

    const GameStateMetadata client = co_await _controller.LoadClientMetadataAsync();
    GameStateMetadata& server = response.Metadata;
    if (!server.NeverUploaded()) {
        // `CheckForConflicts` compares this key with the stored one to notice a change of
        // environment, so it is filled in from the logged-in player before the metadata leave this
        // method.
        server.m_environmentKey = run.player->GenerateEnvironmentKey();
        Logger::Log("Server game state metadata: " + server.ToString());
        if (!CheckFormat(run, server)) co_return std::nullopt;
        co_return server;
    }

    Logger::Log("No game state metadata found in the server. The user can upload his/her save game.");
    if (!client.NeverUploaded()) {
        Logger::Log("Removing local metadata because no metadata is present on the server side.");
        _controller.ClearMetadata();
    }
    co_return std::nullopt;
}

// With our format at 3, a cloud copy of format 2 or 3 passes and one of 4 is refused. Older ones
// may pass because the download lets the game convert them.
bool CloudSyncLogic::CheckFormat(Run& run, const GameStateMetadata& server) {
    const int ours = _controller.SaveGameFormatVersion();
    const int theirs = server.m_metadataDetail.m_saveGameFormatVersion;
    if (ours >= theirs) return true;

    const std::string versions = fmt::format("Client Format Version: {} Server Format Version: {}", ours, theirs);
    run.errors.AddError(Reworded(SaveGameFormatError, versions), "CheckServerGameStateMetadata");
    _differentFormatErrorDetected = true;
    return false;
}

Task<SyncResult> CloudSyncLogic::CheckForConflicts(Run& run, GameStateMetadata client, GameStateMetadata server) {
    // Looked at before the versions, because equal numbers prove nothing across environments:
    // version 5 in one and version 5 in another are different uploads.
    const bool environmentChanged = client.IsForeignTo(server.m_environmentKey);
    if (!environmentChanged && client.m_version == server.m_version) {
        Logger::Log("Client and server versions are the same. All good ;)");
        co_return InSyncWithServer;
    }

    LogDifferences(client, server);
    const bool deviceChanged = client.m_metadataDetail.m_deviceId != server.m_metadataDetail.m_deviceId;
    // Take a client at version 7 and a server at 8 in the same environment. Another device id
    // means that another device wrote 8: a conflict. The same id points to our own upload whose
    // answer was lost, so the metadata alone move to 8. A client that never uploaded has no such
    // upload to explain the difference, and gets a conflict whatever its id.
    if (environmentChanged || deviceChanged || client.NeverUploaded()) co_return co_await SettleConflict(run, client);

    Logger::Log(
        "Game state versions are different, but device id & environment are the same, probably the client didn't "
        "receive the server response after uploading. Updating client metadata with server metadata.");
    co_await _controller.SetAndSaveLatestMetadataAsync(server);
    co_return InSyncWithServer;
}

Task<SyncResult> CloudSyncLogic::SettleConflict(Run& run, GameStateMetadata client) {
    // Both change before the signal, so that a woken upload already sees them. An upload carries
    // the count from when its state was taken; a higher count here shows that a conflict has come
    // up since.
    _conflictDetected = true;
    ++_conflictCount;
    _controller._turnChanged.Raise();

    const auto server =
        co_await _controller.DownloadGameStateAndUpgradeIfNeededAsync(run.player, run.errors, run.cancellation);
    // A newer game may have written since the metadata was fetched.
    if (!server || !CheckFormat(run, server->metadata)) co_return FailedToSync;
    const Resolution answer = co_await ResolveConflict(client, server->gameStateJson, server->metadata);

    std::optional<GameStateMetadata> metadata = server->metadata;
    // Choosing local only uploads, choosing the server only overrides, and `CustomMerge` does
    // both. A state converted on download is uploaded even when the server wins, so that the cloud
    // gets the new format. The upload builds on the version just downloaded, not on the one the
    // client knew.
    if (server->upgraded || answer.strategy != ChooseServerAndOverrideLocal) {
        metadata = co_await _controller.SendAsync(run.player, answer.gameStateJson, server->metadata.m_version,
                                                  run.errors, run.cancellation);
    }
    // After a failed upload `metadata` is empty: a merged or converted state is still applied
    // here, but no new metadata are stored with it and the sync counts as failed.
    if (answer.strategy != ChooseLocalAndOverrideServer) co_await OverrideLocal(answer.gameStateJson, metadata);
    co_return metadata ? ConflictDetectedAndResolved : FailedToSync;
}

Task<CloudSyncLogic::Resolution> CloudSyncLogic::ResolveConflict(GameStateMetadata client, std::string serverJson,
                                                                 GameStateMetadata server) {
    Logger::Log("Resolving Conflict");
    Logger::Log("Conflict: Client: " + client.ToString());
    Logger::Log("Conflict: Server: " + server.ToString());

    // Shared with the callback, since the game may answer during the call or much later. `None`
    // marks a missing answer, so answering with it would keep the loop waiting. The parameters are
    // copies held by this coroutine, and outlast the wait.
    const auto answer = std::make_shared<Resolution>();
    _controller.GameFacade().ResolveConflict(client, serverJson, server,
                                             [answer](ResolutionStrategy strategy, std::string json) {
                                                 *answer = {strategy, std::move(json)};
                                             });
    while (answer->strategy == None) co_await Shared<Tasks>().Delay(0);
    Logger::Log("Conflict resolution result: " + NameOf(answer->strategy));
    co_return *answer;
}

Task<> CloudSyncLogic::OverrideLocal(std::string json, std::optional<GameStateMetadata> metadata) {
    const bool hasStarted = _controller.GameFacade().HasGameStarted();
    Logger::Log(fmt::format("Game Reset: Is Game Started?: {}", social::FlagText(hasStarted)));

    std::exception_ptr failure;
    // Captures locals by reference, so it must not be run after this coroutine has ended; both
    // branches await its use.
    const ResetGameTool::CleanUp store = [&] {
        Logger::Log(hasStarted ? "Override local game state when game is reset" : "Override local game state");
        return StoreOverride(json, metadata, failure);
    };
    if (hasStarted) {
        _controller.SetCurrentStatus(CloudSyncStatus::Restarting);
        co_await ResetGameTool::ResetGameAsync(_controller.ResetGameBehaviour(), store);
        _controller.SetCurrentStatus(CloudSyncStatus::Syncing);
    } else {
        co_await store();
    }
    // Thrown only after the reset has finished and the status has left `Restarting`.
    if (failure) std::rethrow_exception(failure);
}

Task<> CloudSyncLogic::StoreOverride(const std::string& json, const std::optional<GameStateMetadata>& metadata,
                                     std::exception_ptr& failure) {
    try {
        // The state goes first: if it throws, the old metadata stay and the next sync still sees
        // the difference. In the other order the device could claim a version whose state it never
        // stored.
        _controller.GameFacade().OverrideLocalGameState(json);
        if (metadata) co_await _controller.SetAndSaveLatestMetadataAsync(*metadata);
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
}

}  // namespace cloudsync
