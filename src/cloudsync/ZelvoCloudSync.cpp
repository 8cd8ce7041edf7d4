#include "cloudsync/ZelvoCloudSync.h"

#include <fmt/format.h>

#include "cloudsync/CloudSyncLogger.h"
#include "cloudsync/CloudSyncSettings.h"
#include "cloudsync/reset/CloudSyncDefaultResetGame.h"
#include "cloudsync/server/OxbrinCloudSyncService.h"
#include "cloudsync/sync/CloudSyncAutoTriggers.h"
#include "cloudsync/sync/CloudSyncController.h"
#include "engine/tasks/Tasks.h"
#include "platform/DataFolder.h"
#include "social/common/Text.h"
#include "social/wire/OxbrinClient.h"

namespace cloudsync {
namespace {

using social::ProvideNew;

std::filesystem::path MetadataCachePath(const char* metadataFolder) {
    return Shared<platform::DataFolder>().Path() / metadataFolder;
}

CloudSyncController* ControllerOrWarning() {
    CloudSyncController* controller = FindShared<CloudSyncController>();
    if (controller) return controller;
    CloudSyncLogger::LogWarning(
        "ZelvoCloudSync is not initialized. Please call ZelvoCloudSync.Initialize() before calling this method.");
    return nullptr;
}

ICloudSyncServer& ServerFor(const ZelvoCloudSync::Setup& setup) {
    if (setup.serverImplementation) return *setup.serverImplementation;
    const CloudSyncSettings& settings = Shared<CloudSyncSettings>();
    auto& service = ProvideNew<OxbrinCloudSyncService>(setup.oxbrinClient->Channel(), *setup.loginService);
    service.SetTimeouts(settings.uploadTimeoutInSeconds, settings.downloadTimeoutInSeconds);
    return service;
}

CloudSyncController& MakeController(const ZelvoCloudSync::Setup& setup) {
    IResetGameBehaviour* reset = setup.customGameResetBehaviour;
    return ProvideNew<CloudSyncController>(
        CloudSyncController::Setup{.saveGameFormatVersion = Shared<CloudSyncSettings>().saveGameFormatVersion,
                                   .metadataCachePath = MetadataCachePath(setup.metadataFolder),
                                   .serverInstance = &ServerFor(setup),
                                   .gameFacade = setup.gameFacade,
                                   .loginService = setup.loginService,
                                   .resetGameBehaviour = reset ? reset : &Shared<CloudSyncDefaultResetGame>()});
}

Task<CloudSyncController::MetadataPtr> Upload(std::string gameStateJson, CancellationToken cancellation) {
    CloudSyncController* controller = ControllerOrWarning();
    if (!controller) co_return nullptr;
    try {
        co_return co_await controller->UploadGameStateAsync(std::move(gameStateJson), true, cancellation);
    } catch (const TaskCancelled&) {
        throw;
    } catch (const std::exception& failure) {
        // The game does not wait for its uploads, so nobody else would tell.
        CloudSyncLogger::LogError(fmt::format("The sync before an upload failed: {}", failure.what()));
        co_return nullptr;
    }
}

}  // namespace

Task<> ZelvoCloudSync::InitializeAsync(Setup setup, CancellationToken cancellation) {
    if (FindShared<CloudSyncController>()) co_return;
    CloudSyncController& controller = MakeController(setup);
    if (setup.doSyncOnInitialize) co_await controller.SyncWithCloudAsync(CloudSyncReason::GameOpened, cancellation);
    ProvideNew<CloudSyncAutoTriggers>(controller, Shared<CloudSyncSettings>().timeInBackgroundToTriggerACloudSync);
}

bool ZelvoCloudSync::IsInitialized() {
    return FindShared<CloudSyncController>() != nullptr;
}

Future<std::shared_ptr<const GameStateMetadata>> ZelvoCloudSync::UploadGameStateAsync(std::string gameStateJson,
                                                                                      CancellationToken cancellation) {
    return Shared<Tasks>().Start(Upload(std::move(gameStateJson), std::move(cancellation)));
}

Task<> ZelvoCloudSync::ForceDoSyncAsync(CancellationToken cancellation) {
    CloudSyncController* controller = ControllerOrWarning();
    if (controller) co_await controller->SyncWithCloudAsync(CloudSyncReason::ManuallyTriggered, cancellation);
}

CloudSyncStatus ZelvoCloudSync::CurrentStatus() {
    const CloudSyncController* controller = ControllerOrWarning();
    return controller ? controller->CurrentStatus() : CloudSyncStatus::Idle;
}

Event<CloudSyncStatus, CloudSyncStatus>* ZelvoCloudSync::OnStatusChanged() {
    CloudSyncController* controller = ControllerOrWarning();
    return controller ? &controller->StatusChanged : nullptr;
}

void ZelvoCloudSync::UpdateTimeouts(int uploadTimeoutInSeconds, int downloadTimeoutInSeconds) {
    auto* service = FindShared<OxbrinCloudSyncService>();
    if (service) service->SetTimeouts(uploadTimeoutInSeconds, downloadTimeoutInSeconds);
}

void ZelvoCloudSync::ClearMetadata() {
    if (CloudSyncController* controller = ControllerOrWarning()) controller->ClearMetadata();
}

void ZelvoCloudSync::DiscardStoredMetadata(const char* metadataFolder) {
    const std::filesystem::path folder = MetadataCachePath(metadataFolder);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) CloudSyncLogger::LogError(fmt::format("Can't remove {}: {}", folder.string(), error.message()));
}

Task<std::string> ZelvoCloudSync::GetCloudSyncDebugInfoAsync() {
    CloudSyncController* controller = ControllerOrWarning();
    if (!controller) co_return "Cloud Sync not initialized.";
    const social::PlayerPtr player = controller->LoginService().LoggedPlayer();
    if (!player) co_return "Latest game state: User not logged.";

    const GameStateMetadata metadata = co_await controller->LoadClientMetadataAsync();
    if (metadata.NeverUploaded()) co_return "Saved game never uploaded to the server.";
    co_return fmt::format("Latest game state: {}_{}_{}", social::MonthFirstText(metadata.SavedAtDateTimeUtc()),
                          metadata.m_version, player->PlayerId());
}

void ZelvoCloudSync::DebugForceResetGame() {
    if (auto* controller = ControllerOrWarning()) Shared<Tasks>().Detach(controller->ResetGameNowAsync());
}

}  // namespace cloudsync
