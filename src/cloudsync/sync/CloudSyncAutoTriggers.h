#pragma once

#include "cloudsync/sync/CloudSyncStatus.h"
#include "core/Game.h"
#include "engine/tasks/Task.h"
#include "social/connectivity/ConnectivityChecker.h"
#include "social/login/ILoginService.h"

namespace cloudsync {

class CloudSyncController;

/// Starts a sync whenever another device may have played: after a new login, and when the game or the network has
/// been away for a while. A logout makes this device forget the cloud copy. It must outlive its tasks.
class CloudSyncAutoTriggers final : public Tracked {
public:
    CloudSyncAutoTriggers(CloudSyncController& controller, double secondsOfflineToDoSync);

private:
    using Stamp = std::optional<platform::DateTime>;

    void OnLoggedIn(social::LoginReason reason, const social::PlayerPtr& player);
    void OnConnectivityChanged(social::ConnectionStatus oldStatus, social::ConnectionStatus newStatus);
    void OnPauseChanged(bool paused);
    void SyncIfLongAgo(Stamp stamp, CloudSyncReason reason);
    Task<> TryToSync(CloudSyncReason reason);

    CloudSyncController& _controller;
    double _secondsOfflineToDoSync;
    Stamp _timeStampOnConnectionLost;
    Stamp _timeStampOnPause;
};

}  // namespace cloudsync
