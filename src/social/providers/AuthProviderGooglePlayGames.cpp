#include "social/providers/AuthProviderGooglePlayGames.h"

#include <fmt/format.h>

#include "platform/Application.h"
#include "platform/identity/PlayGames.h"
#include "social/common/SocialLogger.h"
#include "social/service/OxbrinUtils.h"

namespace social {
namespace {

using platform::PlayGames;
using platform::SignInStatus;

constexpr std::string_view kTag = "AuthProvider-GooglePlayGames";
constexpr int kServerTokenSeconds = 10;

struct SignInKind {
    void (PlayGames::*begin)(PlayGames::SignInCallback);
    int limitSeconds;
    std::string_view startLine;
    std::string_view name;
};

constexpr SignInKind kAutomatic{&PlayGames::Authenticate, 10, "Trying automatic authentication", "Automatic"};
constexpr SignInKind kManual{&PlayGames::ManuallyAuthenticate, 120, "Trying manual authentication", "Manual"};

void Log(std::string_view message) {
    SocialLogger::Log(kTag, message);
}

/// Where a callback leaves its value. Shared, because the callback may come after the wait has been given up.
template <class Value>
class Mailbox {
public:
    std::function<void(Value)> Callback() const {
        return [slot = _slot](Value value) { *slot = std::move(value); };
    }

    /// None when nothing came in time.
    Task<std::optional<Value>> Wait(int seconds, std::string_view name, CancellationToken cancellation) const {
        const std::function<bool()> hasArrived = [this] { return _slot->has_value(); };
        co_await OxbrinUtils::WaitOperationFinishes(hasArrived, seconds, name, cancellation);
        co_return *_slot;
    }

private:
    std::shared_ptr<std::optional<Value>> _slot = std::make_shared<std::optional<Value>>();
};

Task<std::optional<SignInStatus>> TrySignIn(SignInKind kind, CancellationToken cancellation) {
    Log(kind.startLine);
    const Mailbox<SignInStatus> mailbox;
    (Shared<PlayGames>().*kind.begin)(mailbox.Callback());
    const std::optional<SignInStatus> answer = co_await mailbox.Wait(kind.limitSeconds, "TrySignIn", cancellation);

    const SignInStatus status = answer.value_or(SignInStatus::InternalError);
    const std::string line = fmt::format("{} authentication finished. Status: {}", kind.name, NameOf(status));
    if (status == SignInStatus::InternalError) {
        SocialLogger::LogError(kTag, line);
    } else {
        Log(line);
    }
    co_return answer;
}

/// Empty when there is none.
Task<std::string> RetrieveServerTokenAsync(CancellationToken cancellation) {
    Log("Requesting server token");
    const Mailbox<std::string> mailbox;
    Shared<PlayGames>().RequestServerSideAccess(false, mailbox.Callback());
    const auto code = co_await mailbox.Wait(kServerTokenSeconds, "RetrieveServerTokenAsync", cancellation);
    co_return code.value_or("");
}

}  // namespace

const ErrorType GooglePlayErrors::ServerTokenError{
    "InvalidServerTokenError", "Can't authenticate if Google Play Games server token is null or empty"};
const ErrorType GooglePlayErrors::NotLoggedInGooglePlayGamesError{
    "NotLoggedInGooglePlayGamesError", "The user needs to be logged in Google Play Games to perform this action."};

Task<> AuthProviderGooglePlayGames::InitializeAsync(CancellationToken) {
    if (Shared<platform::Application>().isDebugBuild) Shared<PlayGames>().EnableDebugLogging();
    Shared<PlayGames>().Activate();
    Log("Auth provider initialized");
    co_return;
}

Task<bool> AuthProviderGooglePlayGames::LoginInProviderAsync(LoginSource source, CancellationToken cancellation) {
    Log("Login started");
    const std::optional<SignInStatus> automatic = co_await TrySignIn(kAutomatic, cancellation);
    if (automatic == SignInStatus::Success) co_return true;
    if (!automatic || source != LoginSource::ManuallyTriggered) co_return false;
    const std::optional<SignInStatus> manual = co_await TrySignIn(kManual, cancellation);
    co_return manual.has_value();
}

Task<bool> AuthProviderGooglePlayGames::LogoutFromProviderAsync(CancellationToken) {
    co_return false;
}

SignInTask AuthProviderGooglePlayGames::LoginInOxbrinAsync(IPlayerService& service, bool createAccount,
                                                           CancellationToken cancellation) {
    constexpr const char* kCaller = "LoginInOxbrinAsync";
    Log("Login in Oxbrin started");
    if (!IsLoggedInProvider()) {
        co_return Refused<AuthenticationResponse>(GooglePlayErrors::NotLoggedInGooglePlayGamesError, kCaller);
    }
    const std::string code = co_await RetrieveServerTokenAsync(cancellation);
    if (code.empty()) co_return Refused<AuthenticationResponse>(GooglePlayErrors::ServerTokenError, kCaller);

    auto response = co_await service.AuthenticateGooglePlayGamesLoginAsync(code, createAccount, cancellation);
    Log("Authentication in Oxbrin finished: " + (response ? response->ToString() : ""));
    co_return response;
}

Task<LinkResponse> AuthProviderGooglePlayGames::LinkToOxbrinAsync(IPlayerService& service, OxbrinAccessToken token,
                                                                  CancellationToken cancellation) {
    Log("Link account to Oxbrin started");
    if (!IsLoggedInProvider()) {
        co_return Refused<LinkResponse>(GooglePlayErrors::NotLoggedInGooglePlayGamesError, "LinkToOxbrinAsync");
    }
    const std::string code = co_await RetrieveServerTokenAsync(cancellation);
    LinkResponse response = co_await service.LinkGooglePlayGamesAsync(token, code, cancellation);
    Log("Linking finished: " + response.ToString());
    co_return response;
}

Task<UnlinkResponse> AuthProviderGooglePlayGames::UnlinkFromOxbrinAsync(IPlayerService& service,
                                                                        OxbrinAccessToken token,
                                                                        CancellationToken cancellation) {
    Log("Unlink account from Oxbrin started");
    if (!IsLoggedInProvider()) {
        co_return Refused<UnlinkResponse>(GooglePlayErrors::NotLoggedInGooglePlayGamesError, "UnlinkFromOxbrinAsync");
    }
    UnlinkResponse response = co_await service.UnlinkGooglePlayGamesAsync(token, cancellation);
    Log("Unlink account finished: " + response.ToString());
    co_return response;
}

bool AuthProviderGooglePlayGames::IsLoggedInProvider() const {
    return Shared<PlayGames>().IsAuthenticated();
}

}  // namespace social
