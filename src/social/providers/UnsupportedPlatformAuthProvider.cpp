#include "social/providers/UnsupportedPlatformAuthProvider.h"

#include "social/common/SocialLogger.h"

namespace social {

Task<> UnsupportedPlatformAuthProvider::InitializeAsync(CancellationToken) {
    LogUnsupported();
    co_return;
}

Task<bool> UnsupportedPlatformAuthProvider::LoginInProviderAsync(LoginSource, CancellationToken) {
    LogUnsupported();
    co_return false;
}

Task<bool> UnsupportedPlatformAuthProvider::LogoutFromProviderAsync(CancellationToken) {
    LogUnsupported();
    co_return true;
}

SignInTask UnsupportedPlatformAuthProvider::LoginInOxbrinAsync(IPlayerService&, bool, CancellationToken) {
    LogUnsupported();
    co_return Refused<AuthenticationResponse>(UnsupportedPlatformResponse::UnsupportedPlatformError,
                                              "LoginInOxbrinAsync");
}

Task<LinkResponse> UnsupportedPlatformAuthProvider::LinkToOxbrinAsync(IPlayerService&, OxbrinAccessToken,
                                                                      CancellationToken) {
    LogUnsupported();
    co_return Refused<LinkResponse>(UnsupportedPlatformResponse::UnsupportedPlatformError, "LinkToOxbrinAsync");
}

Task<UnlinkResponse> UnsupportedPlatformAuthProvider::UnlinkFromOxbrinAsync(IPlayerService&, OxbrinAccessToken,
                                                                            CancellationToken) {
    LogUnsupported();
    co_return Refused<UnlinkResponse>(UnsupportedPlatformResponse::UnsupportedPlatformError, "UnlinkFromOxbrinAsync");
}

void UnsupportedPlatformAuthProvider::LogUnsupported() const {
    SocialLogger::Log("UnsupportedPlatformAuthProvider",
                      "Auth Provider " + _unsupportedProvider + " is not supported in this platform!");
}

}  // namespace social
