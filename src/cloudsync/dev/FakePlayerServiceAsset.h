/*
 * Declares a player service whose accounts live in a `FakePlayerDatabase` member instead of on a
 * server. Sign-in, link and unlink have a public method for each provider, while the private
 * helpers take the provider as a name, so one helper can serve them all. The credential and
 * cancellation parameters are left unnamed. The database and the token lifetime are public, so
 * outside code can change them between calls.
 */
#pragma once

#include "cloudsync/dev/FakePlayerDatabase.h"
#include "core/Game.h"
#include "social/login/ILoginService.h"
#include "social/service/IPlayerService.h"

namespace cloudsync {

/// A player backend in memory, for developers. It answers at once, with the real one's errors and with copies of its
/// accounts, and checks no credential.
class FakePlayerServiceAsset final : public social::IPlayerService {
public:
    using Token = social::OxbrinAccessToken;
    using LinkTask = Task<social::LinkResponse>;
    using UnlinkTask = Task<social::UnlinkResponse>;

    // Compare it by content: `==` on two `const char*` compares addresses, not text.
    static constexpr const char* kRealm = "fakeRealm";

    // The login service is kept by reference, not copied, so it must outlive this object.
    explicit FakePlayerServiceAsset(const social::ILoginService& loginService) : _loginService(loginService) {}

    social::SignInTask RefreshSessionAsync(Token token, CancellationToken) override;
    Task<social::GetPlayerAccountResponse> GetPlayerAccountAsync(Token token, CancellationToken) override;
    Task<social::SetPlayerInfoResponse> SetPlayerInfoAsync(social::RequestSetPlayerInfo request,
                                                           CancellationToken) override;
    Task<social::GetMultiplePlayersInfoResponse> GetMultiplePlayersInfoRequestAsync(
        social::RequestGetMultiplePlayersInfo request, CancellationToken) override;

    social::SignInTask AuthenticateAppleGameCenterLoginAsync(social::GameCenterServerSignature, bool create,
                                                             CancellationToken) override;
    social::SignInTask AuthenticateGooglePlayGamesLoginAsync(std::string, bool create, CancellationToken) override;
    social::SignInTask AuthenticateFacebookLoginAsync(std::string, bool create, CancellationToken) override;
    social::SignInTask AuthenticateDeviceIdAsync(std::string, bool create, CancellationToken) override;

    LinkTask LinkAppleGameCenterAsync(Token token, social::GameCenterServerSignature, CancellationToken) override;
    LinkTask LinkGooglePlayGamesAsync(Token token, std::string, CancellationToken) override;
    LinkTask LinkFacebookAsync(Token token, std::string, CancellationToken) override;
    LinkTask LinkDeviceIdAsync(Token token, std::string, CancellationToken) override;

    UnlinkTask UnlinkAppleGameCenterAsync(Token token, CancellationToken) override;
    UnlinkTask UnlinkGooglePlayGamesAsync(Token token, CancellationToken) override;
    UnlinkTask UnlinkFacebookAsync(Token token, CancellationToken) override;
    UnlinkTask UnlinkDeviceIdAsync(Token token, CancellationToken) override;

    // Held by value, so the accounts end with this object and a new service starts with a new
    // database.
    FakePlayerDatabase playerDatabase;
    // 3600 seconds make one hour. It is not const, so it can be changed while the service is in
    // use.
    int secondsToExpireToken = 3600;

private:
    social::AuthenticationResponse FakeAuthentication(const std::string& providerName, bool create);
    social::LinkResponse FakeLinkProvider(const Token& token, const std::string& providerName);
    social::UnlinkResponse FakeUnlink(const Token& token, const std::string& providerName);
    // Takes a player ID, not a provider, so it does not depend on how the player was identified.
    social::AuthenticationResponse GrantSession(const std::string& playerId);

    const social::ILoginService& _loginService;
};

}  // namespace cloudsync
