#pragma once

#include "social/service/IPlayerService.h"

namespace social {

class GrpcChannel;
class ILoginService;

/// The player service of the real backend. Sign-ins and refreshes present the game's credentials, every other call
/// the player's session.
class OxbrinPlayerService final : public IPlayerService {
public:
    OxbrinPlayerService(std::shared_ptr<GrpcChannel> channel, const ILoginService& loginService, std::string_view realm,
                        std::string_view clientId, std::string_view gameSecret);
    ~OxbrinPlayerService() override;

    SignInTask RefreshSessionAsync(OxbrinAccessToken token, CancellationToken cancellation) override;

    Task<GetPlayerAccountResponse> GetPlayerAccountAsync(OxbrinAccessToken token,
                                                         CancellationToken cancellation) override;
    Task<SetPlayerInfoResponse> SetPlayerInfoAsync(RequestSetPlayerInfo request,
                                                   CancellationToken cancellation) override;
    Task<GetMultiplePlayersInfoResponse> GetMultiplePlayersInfoRequestAsync(RequestGetMultiplePlayersInfo request,
                                                                            CancellationToken cancellation) override;

    SignInTask AuthenticateAppleGameCenterLoginAsync(GameCenterServerSignature signature, bool create,
                                                     CancellationToken cancellation) override;
    SignInTask AuthenticateGooglePlayGamesLoginAsync(std::string authCode, bool create,
                                                     CancellationToken cancellation) override;
    SignInTask AuthenticateFacebookLoginAsync(std::string facebookToken, bool create,
                                              CancellationToken cancellation) override;
    SignInTask AuthenticateDeviceIdAsync(std::string deviceId, bool create, CancellationToken cancellation) override;

    Task<LinkResponse> LinkAppleGameCenterAsync(OxbrinAccessToken token, GameCenterServerSignature signature,
                                                CancellationToken cancellation) override;
    Task<UnlinkResponse> UnlinkAppleGameCenterAsync(OxbrinAccessToken token, CancellationToken cancellation) override;
    Task<LinkResponse> LinkGooglePlayGamesAsync(OxbrinAccessToken token, std::string authCode,
                                                CancellationToken cancellation) override;
    Task<UnlinkResponse> UnlinkGooglePlayGamesAsync(OxbrinAccessToken token, CancellationToken cancellation) override;
    Task<LinkResponse> LinkFacebookAsync(OxbrinAccessToken token, std::string facebookToken,
                                         CancellationToken cancellation) override;
    Task<UnlinkResponse> UnlinkFacebookAsync(OxbrinAccessToken token, CancellationToken cancellation) override;
    Task<LinkResponse> LinkDeviceIdAsync(OxbrinAccessToken token, std::string deviceId,
                                         CancellationToken cancellation) override;
    Task<UnlinkResponse> UnlinkDeviceIdAsync(OxbrinAccessToken token, CancellationToken cancellation) override;

private:
    class AccountInfo;
    class Authentication;
    class AccountLinking;

    std::shared_ptr<GrpcChannel> _channel;
    std::unique_ptr<AccountInfo> _accountInfo;
    std::unique_ptr<Authentication> _authentication;
    std::unique_ptr<AccountLinking> _linking;
};

}  // namespace social
