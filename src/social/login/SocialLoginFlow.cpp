#include "social/login/SocialLoginFlow.h"

#include <fmt/format.h>

#include "social/common/SocialLogger.h"
#include "social/common/Text.h"

namespace social::SocialLoginFlow {
namespace {

using Result = SocialLoginFlowResult;

constexpr std::string_view kTag = "SocialLoginFlow";

Outcome Only(Result result) {
    return {.result = result};
}

}  // namespace

Task<Outcome> AuthenticateOrLinkAsync(IPlayerService& service, IAuthProvider& provider, LoginSource source,
                                      PlayerPtr player) {
    co_await LoginInProviderAsync(provider, source);
    if (!provider.IsLoggedInProvider()) {
        if (source == LoginSource::AutoTriggered) co_return Only(Result::NotLoggedInProvider);
        SocialLogger::LogError(kTag, "Can't authenticate or link " + provider.GetProviderName() +
                                         " because the player is not logged in the provider.");
        co_return Only(Result::Error);
    }

    const bool hasSession = player && player->AccessToken().IsValid();
    const AccountCredential* credential = player ? player->CredentialOf(provider.GetProviderName()) : nullptr;
    SocialLogger::Log(kTag,
                      fmt::format("Is Player Logged In? {} Has Credentials? {} Credentials:{}", FlagText(hasSession),
                                  FlagText(credential), credential ? credential->ToString() : ""));
    if (!hasSession) {
        Outcome outcome;
        outcome.session = co_await LoginInOxbrinAsync(service, provider, credential == nullptr);
        outcome.result = outcome.session ? Result::UserLoggedInAndLinked : Result::Error;
        co_return outcome;
    }
    if (credential && credential->IsLinked()) co_return Only(Result::None);
    const bool isLinked = co_await LinkProviderToOxbrinAsync(service, player, provider);
    co_return Only(isLinked ? Result::UserLinked : Result::Error);
}

Task<bool> LoginInProviderAsync(IAuthProvider& provider, LoginSource source) {
    if (provider.IsLoggedInProvider()) co_return true;
    co_return co_await provider.LoginInProviderAsync(source, CancellationToken());
}

SignInTask LoginInOxbrinAsync(IPlayerService& service, IAuthProvider& provider, bool createNewAccount) {
    auto response = co_await provider.LoginInOxbrinAsync(service, createNewAccount, CancellationToken());
    if (!response || response->Success()) co_return response;
    if (!createNewAccount && response->ErrorRegistry.HasErrorOfType(AuthenticationResponse::PlayerNotFoundError)) {
        SocialLogger::Log(
            kTag, "Create new account was set to false, but player wasn't found. Trying to create a new account");
        co_return co_await LoginInOxbrinAsync(service, provider, true);
    }
    response->LogErrors();
    co_return std::nullopt;
}

Task<bool> LinkProviderToOxbrinAsync(IPlayerService& service, PlayerPtr player, IAuthProvider& provider) {
    if (player->Account() && player->Account()->IsLinkedTo(provider.GetProviderName())) co_return true;
    const LinkResponse response =
        co_await provider.LinkToOxbrinAsync(service, player->AccessToken(), CancellationToken());
    if (response.Success() || response.ErrorRegistry.HasErrorOfType(LinkResponse::AlreadyLinkedError)) co_return true;
    response.LogErrors();
    co_return false;
}

}  // namespace social::SocialLoginFlow
