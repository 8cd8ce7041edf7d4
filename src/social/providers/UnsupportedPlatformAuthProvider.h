#pragma once

#include <limits>

#include "social/providers/IAuthProvider.h"

namespace social {

/// Takes the place of a provider that this platform lacks, and refuses everything.
class UnsupportedPlatformAuthProvider final : public IAuthProvider {
public:
    explicit UnsupportedPlatformAuthProvider(std::string name) : _unsupportedProvider(std::move(name)) {}

    Task<> InitializeAsync(CancellationToken cancellation) override;
    Task<bool> LoginInProviderAsync(LoginSource source, CancellationToken cancellation) override;
    Task<bool> LogoutFromProviderAsync(CancellationToken cancellation) override;

    SignInTask LoginInOxbrinAsync(IPlayerService& service, bool createAccount, CancellationToken cancellation) override;
    Task<LinkResponse> LinkToOxbrinAsync(IPlayerService& service, OxbrinAccessToken token,
                                         CancellationToken cancellation) override;
    Task<UnlinkResponse> UnlinkFromOxbrinAsync(IPlayerService& service, OxbrinAccessToken token,
                                               CancellationToken cancellation) override;

    std::string GetProviderName() const override { return _unsupportedProvider; }
    int GetProviderPriority() const override { return std::numeric_limits<int>::max(); }
    bool IsLoggedInProvider() const override { return false; }
    bool IsAvailable() const override { return false; }
    bool IsProviderSeamless() const { return false; }

private:
    void LogUnsupported() const;

    std::string _unsupportedProvider;
};

}  // namespace social
