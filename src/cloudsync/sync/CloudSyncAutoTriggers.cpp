#include "cloudsync/sync/CloudSyncAutoTriggers.h"

#include "cloudsync/CloudSyncLogger.h"
#include "cloudsync/sync/CloudSyncController.h"
#include "engine/tasks/Tasks.h"
#include "platform/WallClock.h"
#include "social/login/ZelvoLogin.h"

namespace cloudsync {
namespace {

using social::ConnectionStatus;

platform::DateTime Now() {
    return Shared<platform::WallClock>().UtcNow();
}

}  // namespace

CloudSyncAutoTriggers::CloudSyncAutoTriggers(CloudSyncController& controller, double secondsOfflineToDoSync)
    : _controller(controller), _secondsOfflineToDoSync(secondsOfflineToDoSync) {
    controller.LoginService().LoggedIn().Subscribe(this, &CloudSyncAutoTriggers::OnLoggedIn);
    controller.LoginService().LoggedOut().Subscribe(this, [this] { _controller.ClearMetadata(); });
    Engine::Current().OnPauseChanged.Subscribe(this, &CloudSyncAutoTriggers::OnPauseChanged);

    social::ConnectivityChecker* checker = Shared<social::ZelvoLogin>().ConnectivityChecker();
    if (!checker) return;
    checker->ConnectivityStatusChanged.Subscribe(this, &CloudSyncAutoTriggers::OnConnectivityChanged);
    if (checker->LastConnectionStatusDetected() == ConnectionStatus::Offline) _timeStampOnConnectionLost = Now();
}

void CloudSyncAutoTriggers::OnLoggedIn(social::LoginReason reason, const social::PlayerPtr&) {
    if (reason == social::LoginReason::NewLogin) Shared<Tasks>().Detach(TryToSync(CloudSyncReason::UserLogged));
}

void CloudSyncAutoTriggers::OnConnectivityChanged(ConnectionStatus, ConnectionStatus newStatus) {
    if (newStatus == ConnectionStatus::Offline) _timeStampOnConnectionLost = Now();
    if (newStatus != ConnectionStatus::Online) return;
    SyncIfLongAgo(_timeStampOnConnectionLost, CloudSyncReason::ConnectionRecovered);
}

void CloudSyncAutoTriggers::OnPauseChanged(bool paused) {
    if (paused) {
        _timeStampOnPause = Now();
    } else {
        SyncIfLongAgo(_timeStampOnPause, CloudSyncReason::ReturnFromBackground);
    }
}

void CloudSyncAutoTriggers::SyncIfLongAgo(Stamp stamp, CloudSyncReason reason) {
    if (stamp && Now().SecondsSince(*stamp) > _secondsOfflineToDoSync) Shared<Tasks>().Detach(TryToSync(reason));
}

Task<> CloudSyncAutoTriggers::TryToSync(CloudSyncReason reason) {
    if (!_controller.LoginService().IsLogged()) co_return;
    social::ConnectivityChecker* checker = Shared<social::ZelvoLogin>().ConnectivityChecker();
    if (!checker) {
        CloudSyncLogger::Log("ConnectivityChecker is null. Cannot check connectivity!");
        co_return;
    }
    // The checker may be in the middle of announcing a change, and must store it before it is asked again.
    co_await Shared<Tasks>().Delay(0);
    const ConnectionStatus connection = co_await checker->GetConnectivityStatus();
    if (connection != ConnectionStatus::Online) co_return;

    _timeStampOnConnectionLost = _timeStampOnPause = Now();
    const CloudSyncController::SyncOutcome outcome = co_await _controller.SyncWithCloudAsync(reason);
    if (outcome.result == SyncResult::InSyncWithServer) co_await _controller.CatchUpAsync();
}

}  // namespace cloudsync
