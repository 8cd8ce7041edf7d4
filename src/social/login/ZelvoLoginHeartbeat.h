#pragma once

#include "social/service/IPlayerService.h"

namespace social {

class AccessTokenManager;
class ConnectivityChecker;

/// Keeps the player logged in until the game quits: it logs in once when the game opens, renews the session before
/// it runs out, and logs in again when the backend will not renew it. All of that waits while the device is offline.
class ZelvoLoginHeartbeat {
public:
    static constexpr double kSecondsToAutoRenewAccessToken = 300;

    /// Starts at once, and must then live as long as the engine.
    ZelvoLoginHeartbeat(ConnectivityChecker& connectivityChecker, AccessTokenManager& accessTokenManager,
                        IPlayerService& playerService, bool loginWhenGameOpens);

    /// Remembers a logout, after which the game no longer logs in when it opens; `reset` forgets it.
    static void UserLoggedOut(bool reset);
    static bool HasUserLoggedOutOnce();

private:
    Task<> Run(bool autoLogin);
    Task<> Survive(Task<> step);
    Task<> LoginOnOpening();
    Task<> KeepTokenFresh();
    bool TokenNeedsRefresh() const;
    Task<> RefreshOrLoginAgain(OxbrinAccessToken token);
    bool AbortIfReplaced(const OxbrinAccessToken& token) const;
    SignInTask RefreshWithRetries(OxbrinAccessToken token);
    Task<> WaitUntilOnline();

    ConnectivityChecker& _connectivityChecker;
    AccessTokenManager& _accessTokenManager;
    IPlayerService& _playerService;
    CancellationToken _cancellation;
};

}  // namespace social
