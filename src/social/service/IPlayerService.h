#pragma once

#include <cstdint>
#include <vector>

#include "social/Social.h"
#include "social/service/ServerResponses.h"

namespace social {

/// The proof of identity that Apple's Game Center hands out.
struct GameCenterServerSignature {
    std::string TeamPlayerID;
    std::string Signature;
    std::string Salt;
    std::string PublicKeyURL;
    std::uint64_t Timestamp = 0;
};

struct RequestSetPlayerInfo {
    std::string Nickname;
};

struct RequestGetMultiplePlayersInfo {
    std::vector<std::string> PlayerIds;
};

/// Answers none, after an error line, when the backend was not reached or sent no usable session.
using SignInTask = Task<std::optional<AuthenticationResponse>>;

/// All that the layer asks of the backend about players. Failures come back inside the answers.
class IPlayerService {
public:
    virtual ~IPlayerService() = default;

    virtual SignInTask RefreshSessionAsync(OxbrinAccessToken token, CancellationToken cancellation) = 0;

    virtual Task<GetPlayerAccountResponse> GetPlayerAccountAsync(OxbrinAccessToken token,
                                                                 CancellationToken cancellation) = 0;
    virtual Task<SetPlayerInfoResponse> SetPlayerInfoAsync(RequestSetPlayerInfo request,
                                                           CancellationToken cancellation) = 0;
    virtual Task<GetMultiplePlayersInfoResponse> GetMultiplePlayersInfoRequestAsync(
        RequestGetMultiplePlayersInfo request, CancellationToken cancellation) = 0;

    /// `create` asks for a new player when the credential belongs to none.
    virtual SignInTask AuthenticateAppleGameCenterLoginAsync(GameCenterServerSignature signature, bool create,
                                                             CancellationToken cancellation) = 0;
    virtual SignInTask AuthenticateGooglePlayGamesLoginAsync(std::string authCode, bool create,
                                                             CancellationToken cancellation) = 0;
    virtual SignInTask AuthenticateFacebookLoginAsync(std::string facebookToken, bool create,
                                                      CancellationToken cancellation) = 0;
    virtual SignInTask AuthenticateDeviceIdAsync(std::string deviceId, bool create, CancellationToken cancellation) = 0;

    virtual Task<LinkResponse> LinkAppleGameCenterAsync(OxbrinAccessToken token, GameCenterServerSignature signature,
                                                        CancellationToken cancellation) = 0;
    virtual Task<UnlinkResponse> UnlinkAppleGameCenterAsync(OxbrinAccessToken token,
                                                            CancellationToken cancellation) = 0;
    virtual Task<LinkResponse> LinkGooglePlayGamesAsync(OxbrinAccessToken token, std::string authCode,
                                                        CancellationToken cancellation) = 0;
    virtual Task<UnlinkResponse> UnlinkGooglePlayGamesAsync(OxbrinAccessToken token,
                                                            CancellationToken cancellation) = 0;
    virtual Task<LinkResponse> LinkFacebookAsync(OxbrinAccessToken token, std::string facebookToken,
                                                 CancellationToken cancellation) = 0;
    virtual Task<UnlinkResponse> UnlinkFacebookAsync(OxbrinAccessToken token, CancellationToken cancellation) = 0;
    virtual Task<LinkResponse> LinkDeviceIdAsync(OxbrinAccessToken token, std::string deviceId,
                                                 CancellationToken cancellation) = 0;
    virtual Task<UnlinkResponse> UnlinkDeviceIdAsync(OxbrinAccessToken token, CancellationToken cancellation) = 0;
};

}  // namespace social
