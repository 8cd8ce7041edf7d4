#pragma once

#include <limits>

#include "social/providers/AuthProvidersQueue.h"

namespace social {

struct GooglePlayErrors {
    static const ErrorType ServerTokenError;
    static const ErrorType NotLoggedInGooglePlayGamesError;
};

/// Signs the player in with Google Play Games: silently if it can, with the service's screens if the player asked.
/// The backend is handed a one-time code.
class AuthProviderGooglePlayGames final : public IAuthProvider {
public:
    Task<> InitializeAsync(CancellationToken cancellation) override;
    Task<bool> LoginInProviderAsync(LoginSource source, CancellationToken cancellation) override;
    Task<bool> LogoutFromProviderAsync(CancellationToken cancellation) override;

    SignInTask LoginInOxbrinAsync(IPlayerService& service, bool createAccount, CancellationToken cancellation) override;
    Task<LinkResponse> LinkToOxbrinAsync(IPlayerService& service, OxbrinAccessToken token,
                                         CancellationToken cancellation) override;
    Task<UnlinkResponse> UnlinkFromOxbrinAsync(IPlayerService& service, OxbrinAccessToken token,
                                               CancellationToken cancellation) override;

    std::string GetProviderName() const override { return AuthProviderIdentifiers::kGooglePlayGames; }
    int GetProviderPriority() const override { return std::numeric_limits<int>::max(); }
    bool IsLoggedInProvider() const override;
    bool IsAvailable() const override { return true; }
};

using AuthProviderGooglePlayGamesAsset = AuthProviderAssetOf<AuthProviderGooglePlayGames>;

}  // namespace social
