#include "cloudsync/dev/FakePlayerServiceAsset.h"

#include "platform/WallClock.h"
#include "social/providers/IAuthProvider.h"

namespace cloudsync {
namespace {

using namespace social;
using namespace social::AuthProviderIdentifiers;

constexpr const char* kGameId = "dusty-spur";

}  // namespace

SignInTask FakePlayerServiceAsset::RefreshSessionAsync(Token token, CancellationToken) {
    co_return GrantSession(token.Payload().playerId);
}

Task<GetPlayerAccountResponse> FakePlayerServiceAsset::GetPlayerAccountAsync(Token token, CancellationToken) {
    using Response = GetPlayerAccountResponse;
    const FakePlayerAuthData* player = playerDatabase.SearchPlayerByActiveToken(token);
    if (!player) co_return Refused<Response>(Response::PlayerNotAuthenticatedError, "GetPlayerAccountAsync");

    Response response;
    response.PlayerAccount = player->playerAccount;
    co_return response;
}

Task<SetPlayerInfoResponse> FakePlayerServiceAsset::SetPlayerInfoAsync(RequestSetPlayerInfo request,
                                                                       CancellationToken) {
    using Response = SetPlayerInfoResponse;
    const char* caller = "SetPlayerInfoAsync";
    const PlayerPtr logged = _loginService.LoggedPlayer();
    FakePlayerAuthData* player = logged ? playerDatabase.SearchPlayerByActiveToken(logged->AccessToken()) : nullptr;
    if (!player) co_return Refused<Response>(Response::PlayerNotAuthenticatedError, caller);
    if (playerDatabase.IsNicknameAlreadyInUse(request.Nickname)) {
        co_return Refused<Response>(Response::NicknameAlreadyUsedError, caller);
    }

    player->playerAccount.CreateAccountInfo(request.Nickname);
    Response response;
    response.Nickname = request.Nickname;
    co_return response;
}

Task<GetMultiplePlayersInfoResponse> FakePlayerServiceAsset::GetMultiplePlayersInfoRequestAsync(
    RequestGetMultiplePlayersInfo request, CancellationToken) {
    GetMultiplePlayersInfoResponse response;
    for (const std::string& id : request.PlayerIds) {
        const FakePlayerAuthData* player = playerDatabase.SearchOrCreatePlayer(id, false);
        if (player) response.PlayerAccounts[id] = player->playerAccount.AccountInfo();
    }
    co_return response;
}

SignInTask FakePlayerServiceAsset::AuthenticateAppleGameCenterLoginAsync(GameCenterServerSignature, bool create,
                                                                         CancellationToken) {
    co_return FakeAuthentication(kAppleGameCenter, create);
}

SignInTask FakePlayerServiceAsset::AuthenticateGooglePlayGamesLoginAsync(std::string, bool create, CancellationToken) {
    co_return FakeAuthentication(kGooglePlayGames, create);
}

SignInTask FakePlayerServiceAsset::AuthenticateFacebookLoginAsync(std::string, bool create, CancellationToken) {
    co_return FakeAuthentication(kFacebook, create);
}

SignInTask FakePlayerServiceAsset::AuthenticateDeviceIdAsync(std::string, bool create, CancellationToken) {
    co_return FakeAuthentication(kDeviceID, create);
}

Task<LinkResponse> FakePlayerServiceAsset::LinkAppleGameCenterAsync(Token token, GameCenterServerSignature,
                                                                    CancellationToken) {
    co_return FakeLinkProvider(token, kAppleGameCenter);
}

Task<LinkResponse> FakePlayerServiceAsset::LinkGooglePlayGamesAsync(Token token, std::string, CancellationToken) {
    co_return FakeLinkProvider(token, kGooglePlayGames);
}

Task<LinkResponse> FakePlayerServiceAsset::LinkFacebookAsync(Token token, std::string, CancellationToken) {
    co_return FakeLinkProvider(token, kFacebook);
}

Task<LinkResponse> FakePlayerServiceAsset::LinkDeviceIdAsync(Token token, std::string, CancellationToken) {
    co_return FakeLinkProvider(token, kDeviceID);
}

Task<UnlinkResponse> FakePlayerServiceAsset::UnlinkAppleGameCenterAsync(Token token, CancellationToken) {
    co_return FakeUnlink(token, kAppleGameCenter);
}

Task<UnlinkResponse> FakePlayerServiceAsset::UnlinkGooglePlayGamesAsync(Token token, CancellationToken) {
    co_return FakeUnlink(token, kGooglePlayGames);
}

Task<UnlinkResponse> FakePlayerServiceAsset::UnlinkFacebookAsync(Token token, CancellationToken) {
    co_return FakeUnlink(token, kFacebook);
}

Task<UnlinkResponse> FakePlayerServiceAsset::UnlinkDeviceIdAsync(Token token, CancellationToken) {
    co_return FakeUnlink(token, kDeviceID);
}

AuthenticationResponse FakePlayerServiceAsset::FakeAuthentication(const std::string& providerName, bool create) {
    const FakePlayerAuthData* player = playerDatabase.SearchOrCreateHolder(providerName, create);
    if (player) return GrantSession(player->playerId);
    return Refused<AuthenticationResponse>(AuthenticationResponse::PlayerNotFoundError, "FakeAuthentication");
}

LinkResponse FakePlayerServiceAsset::FakeLinkProvider(const Token& token, const std::string& providerName) {
    const auto refuse = [](const ErrorType& error) { return Refused<LinkResponse>(error, "FakeLinkProvider"); };
    if (const FakePlayerAuthData* holder = playerDatabase.SearchOrCreateHolder(providerName, false)) {
        const bool isOwn = holder->playerId == token.Payload().playerId;
        return refuse(isOwn ? LinkResponse::AlreadyLinkedError : LinkResponse::CredentialLinkedToOtherPlayerError);
    }
    FakePlayerAuthData* player = playerDatabase.SearchPlayerByActiveToken(token);
    if (!player) return refuse(LinkResponse::WrongCredentialsError);
    player->Link(providerName);
    return {};
}

UnlinkResponse FakePlayerServiceAsset::FakeUnlink(const Token& token, const std::string& providerName) {
    const auto refuse = [](const ErrorType& error) { return Refused<UnlinkResponse>(error, "FakeUnlink"); };
    FakePlayerAuthData* player = playerDatabase.SearchPlayerByActiveToken(token);
    if (!player) return refuse(UnlinkResponse::PlayerNotAuthenticatedError);
    if (!player->playerAccount.IsLinkedTo(providerName)) return refuse(UnlinkResponse::CredentialIsNotLinkedError);
    if (player->CountLinkedProviders() == 1) return refuse(UnlinkResponse::LastLinkedCredentialError);
    player->Unlink(providerName);
    return {};
}

AuthenticationResponse FakePlayerServiceAsset::GrantSession(const std::string& playerId) {
    OxbrinAccessTokenPayload payload{
        .gameId = kGameId, .iss = "FakePlayerServiceAsset", .playerId = playerId, .realm = kRealm};
    payload.SetExpiry(Shared<platform::WallClock>().UtcNow() + std::chrono::seconds(secondsToExpireToken));

    AuthenticationResponse response;
    response.AccessToken = Token(NewGuid(), NewGuid(), payload);
    if (FakePlayerAuthData* player = playerDatabase.SearchOrCreatePlayer(playerId, false)) {
        player->lastToken = response.AccessToken;
        response.PlayerAccount = player->playerAccount;
    }
    return response;
}

}  // namespace cloudsync
