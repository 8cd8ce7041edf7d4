#pragma once

#include "social/providers/IAuthProvider.h"

namespace social {

NAMED_ENUM(SocialLoginFlowResult, None, UserLoggedInAndLinked, UserLinked, NotLoggedInProvider, Error);

/// Decides what using a provider means: signing in to the backend when there is no valid session, else linking the
/// provider to the account. It stores nothing; the caller applies the outcome.
namespace SocialLoginFlow {

struct Outcome {
    SocialLoginFlowResult result = SocialLoginFlowResult::None;
    std::optional<AuthenticationResponse> session;  ///< The new token and account, after `UserLoggedInAndLinked`.
};

/// `player` is the current player, or none.
Task<Outcome> AuthenticateOrLinkAsync(IPlayerService& service, IAuthProvider& provider, LoginSource source,
                                      PlayerPtr player);

Task<bool> LoginInProviderAsync(IAuthProvider& provider, LoginSource source);
/// Answers only a success. A player who is not found is created after all.
SignInTask LoginInOxbrinAsync(IPlayerService& service, IAuthProvider& provider, bool createNewAccount);
Task<bool> LinkProviderToOxbrinAsync(IPlayerService& service, PlayerPtr player, IAuthProvider& provider);

}  // namespace SocialLoginFlow
}  // namespace social
