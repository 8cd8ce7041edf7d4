#pragma once

#include "social/login/ILoginService.h"
#include "social/service/IPlayerService.h"

namespace social {

/// The providers' names, which are also those of their credentials in an account.
namespace AuthProviderIdentifiers {
inline constexpr const char* kDeviceID = "DEVICE_ID";
inline constexpr const char* kGooglePlayGames = "GOOGLE_PLAY_GAMES";
inline constexpr const char* kAppleGameCenter = "APPLE_GAME_CENTER";
inline constexpr const char* kFacebook = "FACEBOOK_LOGIN";
}  // namespace AuthProviderIdentifiers

/// One way for the player to prove to the backend who they are. It is initialised before anything else.
class IAuthProvider {
public:
    virtual ~IAuthProvider() = default;

    virtual Task<> InitializeAsync(CancellationToken cancellation) = 0;
    /// Signs in to the provider's own service. Only a manual login may show the player anything.
    virtual Task<bool> LoginInProviderAsync(LoginSource source, CancellationToken cancellation) = 0;
    virtual Task<bool> LogoutFromProviderAsync(CancellationToken cancellation) = 0;

    virtual SignInTask LoginInOxbrinAsync(IPlayerService& service, bool createAccount,
                                          CancellationToken cancellation) = 0;
    virtual Task<LinkResponse> LinkToOxbrinAsync(IPlayerService& service, OxbrinAccessToken token,
                                                 CancellationToken cancellation) = 0;
    virtual Task<UnlinkResponse> UnlinkFromOxbrinAsync(IPlayerService& service, OxbrinAccessToken token,
                                                       CancellationToken cancellation) = 0;

    virtual std::string GetProviderName() const = 0;
    virtual int GetProviderPriority() const = 0;
    virtual bool IsLoggedInProvider() const = 0;
    /// Usable on this platform.
    virtual bool IsAvailable() const = 0;
};

}  // namespace social
