#include "social/login/ZelvoLogin.h"

#include <fmt/format.h>

#include "engine/tasks/Tasks.h"
#include "platform/DataFolder.h"
#include "social/common/AnalyticsProxy.h"
#include "social/common/SocialLogger.h"
#include "social/common/Text.h"
#include "social/connectivity/ConnectivityChecker.h"
#include "social/login/SocialLoginFlow.h"
#include "social/login/ZelvoLoginHeartbeat.h"
#include "social/session/AccessTokenManager.h"
#include "social/session/PlayerManager.h"

namespace social {
namespace {

constexpr std::string_view kTag = "ZelvoLogin";
constexpr const char* kAnalyticsCategory = "zelvo_login";
constexpr int kConnectivityCheckInterval = 10;

std::filesystem::path AccessTokenPersistentDataPath() {
    return Shared<platform::DataFolder>().Path() / "AccessTokens";
}

}  // namespace

Task<> ZelvoLogin::InitializeAsync(std::shared_ptr<IConnectionStatusCheck> connectionCheck, std::string environmentKey,
                                   IPlayerService& playerService, IAnalyticsProxy* analyticsProxy,
                                   bool autoLoginOnInitialization) {
    SocialLogger::Log(kTag, "Initialization started");
    _analyticsProxy = analyticsProxy;
    _playerService = &playerService;
    _accessTokenManager =
        &ProvideNew<AccessTokenManager>(AccessTokenPersistentDataPath(), "OxbrinAccessToken_" + environmentKey);

    if (_connectivityChecker) _connectivityChecker->StopChecking();
    const social::ConnectivityChecker::Setup connectivity{.checkIntervalInSeconds = kConnectivityCheckInterval,
                                                          .connectionStatusCheck = connectionCheck};
    _connectivityChecker = &ProvideNew<social::ConnectivityChecker>(connectivity);
    co_await _connectivityChecker->GetConnectivityStatus();
    _connectivityChecker->StartChecking();

    _playerManager = &ProvideNew<PlayerManager>(environmentKey);
    const bool isRestored = co_await _accessTokenManager->TryToLoadAndSetAsync();
    if (isRestored) {
        co_await SetupPlayerAndFinishLogin(*_accessTokenManager->AccessToken(), LoginReason::Recovered, std::nullopt);
    }

    ProvideNew<ZelvoLoginHeartbeat>(*_connectivityChecker, *_accessTokenManager, playerService,
                                    autoLoginOnInitialization);
    SocialLogger::Log(kTag, "Initialization finished");
}

PlayerPtr ZelvoLogin::CurrentPlayer() const {
    return _playerManager ? _playerManager->Player() : nullptr;
}

PlayerPtr ZelvoLogin::LoggedPlayer() const {
    const PlayerPtr player = CurrentPlayer();
    return player && player->AccessToken().IsValid() ? player : nullptr;
}

Task<> ZelvoLogin::TriggerAutoLoginAsync(LoginReason reason) {
    const auto assets = _authProvidersQueue ? _authProvidersQueue->QueueProviderAssets() : AuthProvidersQueue::Assets();
    if (assets.empty()) {
        SocialLogger::LogWarning(
            kTag, "You need to call SetupProvidersForAutoLogin before triggering the auto login system.");
    }
    const int logouts = _logouts;
    for (const auto& asset : assets) {
        if (logouts != _logouts) break;
        IAuthProvider& provider = asset->GetAuthProvider();
        if (CanAutoLoginInProvider(provider)) co_await LoginAsync(provider, LoginSource::AutoTriggered, reason);
    }
}

bool ZelvoLogin::CanAutoLoginInProvider(const IAuthProvider& provider) const {
    if (!provider.IsAvailable()) return false;
    const PlayerPtr player = CurrentPlayer();
    const AccountCredential* credential = player ? player->CredentialOf(provider.GetProviderName()) : nullptr;
    return !credential || !credential->ManuallyUnlinked();
}

Task<PlayerPtr> ZelvoLogin::LoginWithProviderAsync(IAuthProvider& provider, LoginReason reason) {
    return LoginAsync(provider, LoginSource::ManuallyTriggered, reason);
}

Task<PlayerPtr> ZelvoLogin::LoginAsync(IAuthProvider& provider, LoginSource source, LoginReason reason) {
    if (!_playerManager) {
        SocialLogger::LogWarning(
            kTag, "Zelvo Login has not been initialized. Please call InitializeAsync before trying to login.");
        co_return nullptr;
    }
    const std::string name = provider.GetProviderName();
    Track("login_start", {{"reason", NameOf(reason)}});
    SocialLogger::Log(
        kTag, fmt::format("Login/Linking started: {} - Source: {} - Reason: {}", name, NameOf(source), NameOf(reason)));

    const int logouts = _logouts;
    const PlayerPtr player = CurrentPlayer();
    const auto outcome = co_await SocialLoginFlow::AuthenticateOrLinkAsync(*_playerService, provider, source, player);
    SocialLogger::Log(kTag, fmt::format("Login/Linking finished: {} - Result: {}", name, NameOf(outcome.result)));
    if (logouts != _logouts) co_return nullptr;

    switch (outcome.result) {
        case SocialLoginFlowResult::UserLoggedInAndLinked: co_return co_await AdoptSession(*outcome.session, reason);
        case SocialLoginFlowResult::UserLinked: co_return co_await FinishLink(player, name, reason);
        case SocialLoginFlowResult::Error: Track("login_error", {{"reason", NameOf(reason)}}); co_return nullptr;
        default: co_return CurrentPlayer();
    }
}

Task<PlayerPtr> ZelvoLogin::AdoptSession(AuthenticationResponse session, LoginReason reason) {
    const int logouts = _logouts;
    // A token that no backend issued, such as a fake's, could not be read back.
    const bool isWorthStoring = !session.AccessToken.BearerTokenMetadata().empty();
    co_await _accessTokenManager->SetAccessTokenAsync(session.AccessToken, isWorthStoring);
    if (logouts != _logouts) co_return nullptr;
    co_return co_await SetupPlayerAndFinishLogin(session.AccessToken, reason, session.PlayerAccount);
}

Task<> ZelvoLogin::UnlinkProviderAsync(IAuthProvider& provider) {
    const PlayerPtr player = LoggedPlayer();
    if (!player) co_return;
    const std::string name = provider.GetProviderName();
    if (!player->CredentialOf(name)) {
        SocialLogger::LogWarning(
            kTag, "There are no credentials for the provider: " + name +
                      ", credentials need to be requested from the server if they aren't present in the device");
        co_return;
    }
    if (!player->Account()->IsLinkedTo(name)) {
        SocialLogger::LogWarning(kTag, "The user is not linked to provider: " + name +
                                           "! Verify that the user is logged in before trying to unlink.");
        co_return;
    }

    const UnlinkResponse response =
        co_await provider.UnlinkFromOxbrinAsync(*_playerService, player->AccessToken(), CancellationToken());
    if (!response.Success()) {
        SocialLogger::LogError(kTag, fmt::format("The user couldn't be unlinked from Oxbrin with {}! Error: {}", name,
                                                 response.ErrorRegistry.ToString()));
        co_return;
    }
    // A refresh may have replaced the account meanwhile with one that no longer lists the provider.
    player->Account()->MergeCredentials({AccountCredential(name, false)});
    player->Account()->TryGetAccountCredentials(name)->SetManuallyUnlinked(true);
    co_await SaveAccount(player);
}

Task<SetNicknameResult> ZelvoLogin::SetNewUniqueNickname(std::string nickname, CancellationToken cancellation) {
    if (IsBlank(nickname)) co_return SetNicknameResult::EmptyOrNullNickname;
    const PlayerPtr player = LoggedPlayer();
    if (!player) co_return SetNicknameResult::PlayerNotLogged;

    const RequestSetPlayerInfo request{nickname};
    const SetPlayerInfoResponse response = co_await _playerService->SetPlayerInfoAsync(request, cancellation);
    if (response.ErrorRegistry.HasErrorOfType(SetPlayerInfoResponse::NicknameAlreadyUsedError)) {
        co_return SetNicknameResult::NicknameAlreadyInUse;
    }
    if (!response.Success()) co_return SetNicknameResult::NetworkError;

    player->Account()->CreateAccountInfo(nickname);
    co_await SaveAccount(player);
    SocialLogger::Log(kTag, "New nickname set: " + nickname);
    co_return SetNicknameResult::Success;
}

void ZelvoLogin::Logout() {
    const PlayerPtr player = CurrentPlayer();
    const std::string userId = player ? player->PlayerId() : "NotLogged";
    Track("logout_start", {{"user_id", userId}});
    ForgetSession();
    ZelvoLoginHeartbeat::UserLoggedOut(false);
    Track("logout_success", {{"user_id", userId}});
    SocialLogger::Log(kTag, "The user was completely logged out and local authentication data was deleted.");
    LoggedOut.Invoke();
}

Task<PlayerPtr> ZelvoLogin::SetupPlayerAndFinishLogin(OxbrinAccessToken token, LoginReason reason,
                                                      std::optional<PlayerAccount> account) {
    const PlayerPtr player = co_await _playerManager->SetupPlayerAsync(token, account);
    if (player) LoginCompleted(player, reason);
    co_return player;
}

Task<PlayerPtr> ZelvoLogin::FinishLink(PlayerPtr player, std::string providerName, LoginReason reason) {
    co_await _playerManager->LinkPlayerWithProvider(providerName);
    if (player != CurrentPlayer()) co_return nullptr;
    LoginCompleted(player, reason);
    co_return player;
}

void ZelvoLogin::LoginCompleted(const PlayerPtr& player, LoginReason reason) {
    const std::string& id = player->PlayerId();
    Track("login_success", {{"reason", NameOf(reason)}, {"user_id", id}, {"game_player_id", id}});
    SocialLogger::Log(kTag,
                      fmt::format("Login/Linking completed: {} - Reason: {}", player->ToString(), NameOf(reason)));
    LoggedIn.Invoke(reason, player);
}

Task<> ZelvoLogin::SaveAccount(PlayerPtr player) {
    if (player != CurrentPlayer()) co_return;  // A logout has deleted the file, and it must stay deleted.
    co_await _playerManager->SavePlayerAccountAsync(player->PlayerId(), *player->Account());
}

void ZelvoLogin::ForgetSession() {
    ++_logouts;
    if (_playerManager) _playerManager->Forget();
    if (_accessTokenManager) return _accessTokenManager->Forget();

    // Before the start it is not known which of the stored sessions is this game's.
    Shared<engine::Tasks>().RunOnWorker([folder = AccessTokenPersistentDataPath()] {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        if (error) SocialLogger::LogError(kTag, "The stored sessions could not be deleted: " + error.message());
    });
}

void ZelvoLogin::Track(const std::string& event, const platform::EventParameters& parameters) const {
    if (_analyticsProxy) _analyticsProxy->TrackEvent(event, kAnalyticsCategory, parameters);
}

}  // namespace social
