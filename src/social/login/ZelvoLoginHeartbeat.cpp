#include "social/login/ZelvoLoginHeartbeat.h"

#include <fmt/format.h>

#include "engine/tasks/Tasks.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "social/common/SocialLogger.h"
#include "social/common/Text.h"
#include "social/connectivity/ConnectivityChecker.h"
#include "social/login/ZelvoLogin.h"
#include "social/session/AccessTokenManager.h"

namespace social {
namespace {

using engine::Tasks;
using platform::Preferences;

constexpr std::string_view kTag = "ZelvoLoginHeartbeat";
constexpr const char* kLoggedOutKey = "ZelvoGames.ZelvoLogin.LoggedOut";

constexpr double kSecondsBetweenChecks = 1;
constexpr double kSecondsBetweenOnlineLooks = 0.1;
constexpr double kSecondsAfterTimeout = 1;
constexpr int kRefreshTries = 3;

}  // namespace

ZelvoLoginHeartbeat::ZelvoLoginHeartbeat(ConnectivityChecker& connectivityChecker,
                                         AccessTokenManager& accessTokenManager, IPlayerService& playerService,
                                         bool loginWhenGameOpens)
    : _connectivityChecker(connectivityChecker),
      _accessTokenManager(accessTokenManager),
      _playerService(playerService),
      _cancellation(Shared<Tasks>().Quitting()) {
    SocialLogger::Log(kTag, fmt::format("Starting ZelvoLoginHeartbeat. Login when game opens: {}. User logged out: {}",
                                        FlagText(loginWhenGameOpens), FlagText(HasUserLoggedOutOnce())));
    Shared<Tasks>().Detach(Run(loginWhenGameOpens && !HasUserLoggedOutOnce()));
}

void ZelvoLoginHeartbeat::UserLoggedOut(bool reset) {
    Preferences& preferences = Shared<Preferences>();
    if (reset) {
        preferences.DeleteKey(kLoggedOutKey);
    } else {
        preferences.SetInt(kLoggedOutKey, 1);
    }
    preferences.Save();
}

bool ZelvoLoginHeartbeat::HasUserLoggedOutOnce() {
    return Shared<Preferences>().HasKey(kLoggedOutKey);
}

Task<> ZelvoLoginHeartbeat::Run(bool autoLogin) {
    if (autoLogin) co_await Survive(LoginOnOpening());
    while (!_cancellation.IsCancellationRequested()) {
        co_await Survive(KeepTokenFresh());
        co_await Shared<Tasks>().Delay(kSecondsBetweenChecks, _cancellation);
    }
}

Task<> ZelvoLoginHeartbeat::Survive(Task<> step) {
    try {
        co_await std::move(step);
    } catch (const std::exception& failure) {
        _cancellation.ThrowIfCancellationRequested();
        SocialLogger::LogError(kTag, fmt::format("Keeping the player logged in failed: {}", failure.what()));
    }
}

Task<> ZelvoLoginHeartbeat::LoginOnOpening() {
    SocialLogger::Log(kTag, "Auto login on initialization.");
    co_await WaitUntilOnline();
    // The player may have logged out while the device was offline.
    if (!HasUserLoggedOutOnce()) co_await Shared<ZelvoLogin>().TriggerAutoLoginAsync(LoginReason::NewLogin);
}

Task<> ZelvoLoginHeartbeat::KeepTokenFresh() {
    co_await WaitUntilOnline();
    if (TokenNeedsRefresh()) co_await RefreshOrLoginAgain(*_accessTokenManager.AccessToken());
}

bool ZelvoLoginHeartbeat::TokenNeedsRefresh() const {
    const std::optional<OxbrinAccessToken>& token = _accessTokenManager.AccessToken();
    const platform::DateTime now = Shared<platform::WallClock>().UtcNow();
    return token && token->ExpirationDateUtc().SecondsSince(now) <= kSecondsToAutoRenewAccessToken;
}

Task<> ZelvoLoginHeartbeat::RefreshOrLoginAgain(OxbrinAccessToken token) {
    SocialLogger::Log(kTag, "Refreshing access token: " + token.ExpirationDateUtc().Text());
    const auto answer = co_await RefreshWithRetries(token);
    if (AbortIfReplaced(token)) co_return;
    SocialLogger::Log(kTag, fmt::format("Access token refreshed: {}", answer ? FlagText(answer->Success()) : ""));

    ZelvoLogin& login = Shared<ZelvoLogin>();
    if (answer && answer->Success()) {
        co_await login.AdoptSession(*answer, LoginReason::TokenRefreshed);
        co_return;
    }
    co_await WaitUntilOnline();
    if (!AbortIfReplaced(token)) co_await login.TriggerAutoLoginAsync(LoginReason::TokenRefreshed);
}

bool ZelvoLoginHeartbeat::AbortIfReplaced(const OxbrinAccessToken& token) const {
    if (_accessTokenManager.AccessToken() == token) return false;
    SocialLogger::LogWarning(kTag, "Access token changed while it was refreshed. Refresh aborted.");
    return true;
}

SignInTask ZelvoLoginHeartbeat::RefreshWithRetries(OxbrinAccessToken token) {
    std::optional<AuthenticationResponse> answer;
    for (int attempt = 0; attempt < kRefreshTries; ++attempt) {
        co_await WaitUntilOnline();
        answer = co_await _playerService.RefreshSessionAsync(token, _cancellation);
        if (!answer) continue;
        if (answer->Success()) {
            SocialLogger::Log(kTag, "Access token refreshed successfully");
            break;
        }
        if (!answer->ErrorRegistry.HasErrorOfType(ServerResponse::TimeoutError)) {
            SocialLogger::LogError(
                kTag, "There was an error refreshing the access token: " + answer->ErrorRegistry.ToString());
            break;
        }
        co_await Shared<Tasks>().Delay(kSecondsAfterTimeout, _cancellation);
    }
    co_return answer;
}

Task<> ZelvoLoginHeartbeat::WaitUntilOnline() {
    _cancellation.ThrowIfCancellationRequested();
    if (_connectivityChecker.LastConnectionStatusDetected() == ConnectionStatus::Undetermined) {
        co_await _connectivityChecker.GetConnectivityStatus();
    }
    while (_connectivityChecker.LastConnectionStatusDetected() != ConnectionStatus::Online) {
        co_await Shared<Tasks>().Delay(kSecondsBetweenOnlineLooks, _cancellation);
    }
}

}  // namespace social
