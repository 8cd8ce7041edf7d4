#pragma once

#include <limits>

#include "social/providers/AuthProvidersQueue.h"

namespace social {

/// Signs the player in as whoever holds this device, without asking them anything.
class AuthProviderDeviceId final : public IAuthProvider {
public:
    Task<> InitializeAsync(CancellationToken cancellation) override;
    Task<bool> LoginInProviderAsync(LoginSource source, CancellationToken cancellation) override;
    Task<bool> LogoutFromProviderAsync(CancellationToken cancellation) override;

    SignInTask LoginInOxbrinAsync(IPlayerService& service, bool createAccount, CancellationToken cancellation) override;
    Task<LinkResponse> LinkToOxbrinAsync(IPlayerService& service, OxbrinAccessToken token,
                                         CancellationToken cancellation) override;
    Task<UnlinkResponse> UnlinkFromOxbrinAsync(IPlayerService& service, OxbrinAccessToken token,
                                               CancellationToken cancellation) override;

    std::string GetProviderName() const override { return AuthProviderIdentifiers::kDeviceID; }
    int GetProviderPriority() const override { return std::numeric_limits<int>::min(); }
    bool IsLoggedInProvider() const override { return true; }
    bool IsAvailable() const override { return true; }
    bool IsProviderSeamless() const { return true; }

private:
    std::string _deviceId;
};

using AuthProviderDeviceIdAsset = AuthProviderAssetOf<AuthProviderDeviceId>;

}  // namespace social
