#pragma once

#include "platform/AnalyticsServices.h"
#include "social/providers/AuthProvidersQueue.h"

namespace social {

class AccessTokenManager;
class ConnectivityChecker;
class IAnalyticsProxy;
class IConnectionStatusCheck;
class PlayerManager;

NAMED_ENUM(SetNicknameResult, None, Success, NicknameAlreadyInUse, EmptyOrNullNickname, NetworkError, PlayerNotLogged);

/// The player's login, as `Shared<ZelvoLogin>()`: signing in and linking with a provider, the nickname, logging out.
/// Until `SocialCoreInitializer` has started it, nobody is logged in. Logins may overlap; the last result stands.
class ZelvoLogin {
public:
    /// Looks at the network, restores the stored session and starts the heartbeat. The service and the analytics
    /// proxy, which may be none, must live as long as the engine.
    Task<> InitializeAsync(std::shared_ptr<IConnectionStatusCheck> connectionCheck, std::string environmentKey,
                           IPlayerService& playerService, IAnalyticsProxy* analyticsProxy,
                           bool autoLoginOnInitialization);
    /// None before the start.
    social::ConnectivityChecker* ConnectivityChecker() const { return _connectivityChecker; }

    /// Stays the current player when the session expires.
    PlayerPtr CurrentPlayer() const;
    /// The current player while the session is valid.
    PlayerPtr LoggedPlayer() const;
    bool IsLogged() const { return LoggedPlayer() != nullptr; }

    void SetupProvidersForAutoLogin(std::shared_ptr<AuthProvidersQueue> queue) {
        _authProvidersQueue = std::move(queue);
    }
    /// Tries every provider of the queue that may log in by itself, one after the other.
    Task<> TriggerAutoLoginAsync(LoginReason reason);
    bool CanAutoLoginInProvider(const IAuthProvider& provider) const;

    /// These answer the current player, or none when the login failed.
    Task<PlayerPtr> LoginWithProviderAsync(IAuthProvider& provider, LoginReason reason);
    Task<PlayerPtr> LoginAsync(IAuthProvider& provider, LoginSource source, LoginReason reason);
    /// Stores a session that the backend has just granted and announces the login.
    Task<PlayerPtr> AdoptSession(AuthenticationResponse session, LoginReason reason);

    /// The automatic login leaves the provider alone from then on.
    Task<> UnlinkProviderAsync(IAuthProvider& provider);
    Task<SetNicknameResult> SetNewUniqueNickname(std::string nickname, CancellationToken cancellation = {});
    /// Deletes the stored session and account; the game no longer logs in when it opens.
    void Logout();

    LoggedInEvent LoggedIn{[this] { return LoggedPlayer(); }};
    engine::Event<> LoggedOut;

private:
    Task<PlayerPtr> SetupPlayerAndFinishLogin(OxbrinAccessToken token, LoginReason reason,
                                              std::optional<PlayerAccount> account);
    Task<PlayerPtr> FinishLink(PlayerPtr player, std::string providerName, LoginReason reason);
    void LoginCompleted(const PlayerPtr& player, LoginReason reason);
    Task<> SaveAccount(PlayerPtr player);
    void ForgetSession();
    void Track(const std::string& event, const platform::EventParameters& parameters) const;

    IAnalyticsProxy* _analyticsProxy = nullptr;
    IPlayerService* _playerService = nullptr;
    social::ConnectivityChecker* _connectivityChecker = nullptr;
    AccessTokenManager* _accessTokenManager = nullptr;
    PlayerManager* _playerManager = nullptr;
    std::shared_ptr<AuthProvidersQueue> _authProvidersQueue;
    int _logouts = 0;  ///< Lets a login notice that the player logged out while it waited.
};

/// `ZelvoLogin` as the player service and cloud sync see it.
class ZelvoLoginServiceAdapter final : public ILoginService {
public:
    PlayerPtr LoggedPlayer() const override { return Shared<ZelvoLogin>().LoggedPlayer(); }
    bool IsLoginInProcess() const override { return !IsLogged(); }
    LoggedInEvent& LoggedIn() override { return Shared<ZelvoLogin>().LoggedIn; }
    engine::Event<>& LoggedOut() override { return Shared<ZelvoLogin>().LoggedOut; }
};

}  // namespace social
