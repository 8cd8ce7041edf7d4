#include "social/service/OxbrinPlayerService.h"

#include <fmt/format.h>

#include "platform/crypto/Ciphers.h"
#include "social/common/SocialLogger.h"
#include "social/common/Text.h"
#include "social/proto/player.pb.h"
#include "social/service/OxbrinUtils.h"

namespace social {
namespace {

template <class Response>
using Answer = std::optional<RpcReply<Response>>;

template <class Message>
PlayerAccount AccountIn(const Message& message) {
    return OxbrinUtils::CreatePlayerAccount(message.has_playeraccount() ? &message.playeraccount() : nullptr);
}

template <class Request>
Request SignedBy(const GameCenterServerSignature& signature) {
    Request request;
    request.set_teamplayerid(signature.TeamPlayerID);
    request.set_publickeyurl(signature.PublicKeyURL);
    request.set_signature(signature.Signature);
    request.set_salt(signature.Salt);
    request.set_timestamp(signature.Timestamp);
    return request;
}

template <class Request>
Request FromDevice(const std::string& deviceId) {
    Request request;
    request.set_deviceid(deviceId);
    request.set_platform(v1::ANDROID);
    return request;
}

}  // namespace

/// Signs in and renews sessions.
class OxbrinPlayerService::Authentication {
public:
    Authentication(GrpcChannel& channel, std::string_view realm, std::string_view clientId, std::string_view secret)
        : _channel(channel) {
        const std::string credentials =
            IsBlank(realm) ? fmt::format("{}:{}", clientId, secret) : fmt::format("{}:{}:{}", clientId, realm, secret);
        _authMetadata.Add("authorization", "Basic " + platform::ToBase64(credentials));
    }

    template <class Request>
    SignInTask SignIn(rpc::SignIn<Request> method, Request request, bool create, CancellationToken cancellation) {
        request.set_create(create);
        return Process(OxbrinUtils::DoRequest(_channel, method, request, _authMetadata, cancellation));
    }

    SignInTask RefreshSession(OxbrinAccessToken token, CancellationToken cancellation) {
        if (token.RefreshToken().empty()) {
            co_return Refused<AuthenticationResponse>(AuthenticationResponse::RefreshTokenError, "RefreshSessionAsync",
                                                      "Refresh token is empty or null");
        }
        v1::RefreshSessionRequest request;
        request.set_refreshtoken(token.RefreshToken());
        auto call = OxbrinUtils::DoRequest(_channel, rpc::kRefreshSession, request, _authMetadata, cancellation);
        co_return co_await Process(std::move(call));
    }

private:
    static constexpr std::string_view kTag = "OxbrinPlayerServiceAuthentication";

    static const ErrorType& TypeOf(v1::AuthenticationResponse::Error error) {
        switch (error) {
            case v1::AuthenticationResponse::WRONG_CREDENTIALS: return AuthenticationResponse::WrongCredentialsError;
            case v1::AuthenticationResponse::PLAYER_NOT_FOUND: return AuthenticationResponse::PlayerNotFoundError;
            default: return AuthenticationResponse::UnknownError;
        }
    }

    static SignInTask Process(Task<Answer<v1::AuthenticationResponse>> call) {
        const auto answer = co_await std::move(call);
        if (!answer) {
            SocialLogger::LogError(kTag, "Server authentication response is null!");
            co_return std::nullopt;
        }
        if (answer->response.has_error()) {
            co_return Refused<AuthenticationResponse>(TypeOf(answer->response.error()),
                                                      "ProcessAuthenticationResponse");
        }
        co_return SessionOf(answer->response.success(), answer->trailers);
    }

    static std::optional<AuthenticationResponse> SessionOf(const v1::AuthenticationResponse::Success& success,
                                                           const Metadata& trailers) {
        SocialLogger::Log(kTag, fmt::format("Player authenticated: Player Id: {} Trace Id: {} ", success.playerid(),
                                            TraceIdOf(trailers)));
        AuthenticationResponse session;
        session.PlayerAccount = AccountIn(success);
        if (!session.AccessToken.TryToDeserializeAndOverwrite(trailers.Find("session-id").value_or(""),
                                                              trailers.Find("refresh-token").value_or(""))) {
            SocialLogger::LogError(kTag, "Can't extract session payload ");
            return std::nullopt;
        }
        return session;
    }

    GrpcChannel& _channel;
    Metadata _authMetadata;
};

/// Attaches providers to the player's account and takes them off.
class OxbrinPlayerService::AccountLinking {
public:
    explicit AccountLinking(GrpcChannel& channel) : _channel(channel) {}

    template <class Request>
    Task<LinkResponse> Link(rpc::Link<Request> method, const Request& request, const OxbrinAccessToken& token,
                            CancellationToken cancellation) {
        return ProcessLink(
            OxbrinUtils::DoRequest(_channel, method, request, token.BearerTokenMetadata(), cancellation));
    }

    Task<UnlinkResponse> Unlink(rpc::Unlink method, const OxbrinAccessToken& token, CancellationToken cancellation) {
        return ProcessUnlink(
            OxbrinUtils::DoRequest(_channel, method, v1::UnlinkRequest(), token.BearerTokenMetadata(), cancellation));
    }

private:
    static constexpr std::string_view kTag = "OxbrinPlayerServiceAccountLinking";

    static const ErrorType& TypeOf(v1::LinkResponse::Error error) {
        switch (error) {
            case v1::LinkResponse::WRONG_CREDENTIALS: return LinkResponse::WrongCredentialsError;
            case v1::LinkResponse::CREDENTIAL_TYPE_ALREADY_LINKED: return LinkResponse::AlreadyLinkedError;
            case v1::LinkResponse::CREDENTIAL_LINKED_TO_OTHER_PLAYER:
                return LinkResponse::CredentialLinkedToOtherPlayerError;
            default: return LinkResponse::UnknownError;
        }
    }

    static const ErrorType& TypeOf(v1::UnlinkResponse::Error error) {
        switch (error) {
            case v1::UnlinkResponse::CREDENTIAL_IS_NOT_LINKED: return UnlinkResponse::CredentialIsNotLinkedError;
            case v1::UnlinkResponse::LAST_LINKED_CREDENTIAL: return UnlinkResponse::LastLinkedCredentialError;
            default: return UnlinkResponse::UnknownError;
        }
    }

    static std::string Describe(const Metadata& trailers, const ServerResponse& refusal) {
        return fmt::format("Trace Id: {} Error: {}", TraceIdOf(trailers), refusal.ErrorRegistry.ToString());
    }

    static Task<LinkResponse> ProcessLink(Task<Answer<v1::LinkResponse>> call) {
        constexpr const char* kCaller = "ProcessLinkResponse";
        const auto answer = co_await std::move(call);
        if (!answer) co_return Refused<LinkResponse>(LinkResponse::UnknownError, kCaller);
        if (!answer->response.has_error()) {
            SocialLogger::Log(kTag, "Account linked to the player. Trace Id: " + TraceIdOf(answer->trailers) + " ");
            co_return LinkResponse();
        }
        const auto refusal = Refused<LinkResponse>(TypeOf(answer->response.error()), kCaller);
        const std::string description = Describe(answer->trailers, refusal);
        if (refusal.ErrorRegistry.HasErrorOfType(LinkResponse::AlreadyLinkedError)) {
            SocialLogger::LogWarning(kTag, "Credential type already linked to the player. " + description);
        } else {
            SocialLogger::LogError(kTag, "Error linking account. " + description);
        }
        co_return refusal;
    }

    static Task<UnlinkResponse> ProcessUnlink(Task<Answer<v1::UnlinkResponse>> call) {
        constexpr const char* kCaller = "ProcessUnlinkResponse";
        const auto answer = co_await std::move(call);
        if (!answer) co_return Refused<UnlinkResponse>(UnlinkResponse::UnknownError, kCaller);
        if (!answer->response.has_error()) {
            SocialLogger::Log(kTag, "Account unlinked successfully. Trace Id: " + TraceIdOf(answer->trailers) + " ");
            co_return UnlinkResponse();
        }
        const auto refusal = Refused<UnlinkResponse>(TypeOf(answer->response.error()), kCaller);
        SocialLogger::LogError(kTag, "Error unlinking account. " + Describe(answer->trailers, refusal));
        co_return refusal;
    }

    GrpcChannel& _channel;
};

/// Reads accounts and sets the nickname, always as the logged player.
class OxbrinPlayerService::AccountInfo {
public:
    AccountInfo(GrpcChannel& channel, const ILoginService& loginService)
        : _channel(channel), _loginService(loginService) {}

    Task<GetPlayerAccountResponse> GetPlayerAccount(CancellationToken cancellation) {
        const v1::GetPlayerAccountRequest request;
        const auto reply = co_await Call(rpc::kGetPlayerAccount, request, cancellation);
        GetPlayerAccountResponse result;
        result.ErrorRegistry.Merge(reply.errors);
        if (reply.response) result.PlayerAccount = AccountIn(*reply.response);
        co_return result;
    }

    Task<SetPlayerInfoResponse> SetPlayerInfo(v1::SetPlayerInfoRequest request, CancellationToken cancellation) {
        const auto reply = co_await Call(rpc::kSetPlayerInfo, request, cancellation);
        SetPlayerInfoResponse result;
        result.ErrorRegistry = ErrorsOf(reply, v1::SetPlayerInfoResponse::NICKNAME_ALREADY_USED,
                                        SetPlayerInfoResponse::NicknameAlreadyUsedError, "SetPlayerInfoAsync");
        if (result.Success()) result.Nickname = reply.response->success().playerinfo().nickname();
        co_return result;
    }

    Task<GetMultiplePlayersInfoResponse> GetMultiplePlayersInfo(v1::GetPlayersInfoRequest request,
                                                                CancellationToken cancellation) {
        const auto reply = co_await Call(rpc::kGetPlayersInfo, request, cancellation);
        GetMultiplePlayersInfoResponse result;
        result.ErrorRegistry =
            ErrorsOf(reply, v1::GetPlayersInfoResponse::FETCH_SIZE_LIMIT_REACHED,
                     GetMultiplePlayersInfoResponse::FetchSizeLimitReachedError, "GetMultiplePlayersInfoAsync");
        if (!result.Success()) co_return result;

        // In the order asked for: a message's map has none of its own.
        const auto& answered = reply.response->success().playerinfo();
        for (const std::string& id : request.playerid()) {
            if (answered.contains(id)) result.PlayerAccounts[id].Nickname = answered.at(id).nickname();
        }
        co_return result;
    }

private:
    static constexpr float kDefaultTimeoutSeconds = 5;

    template <class Request, class Response>
    Task<CheckedReply<Response>> Call(rpc::Method<Request, Response> method, const Request& request,
                                      CancellationToken cancellation) {
        return OxbrinUtils::DoRequestV2(_channel, method, request, _loginService, kDefaultTimeoutSeconds, cancellation);
    }

    /// Empty only for an answer that holds a success.
    template <class Response>
    static ErrorRegistry ErrorsOf(const CheckedReply<Response>& reply, typename Response::Error refusal,
                                  const ErrorType& refusalType, const char* caller) {
        ErrorRegistry errors = ServerResponse().ErrorRegistry.Merge(reply.errors);
        if (!reply.response || reply.response->has_success()) return errors;
        if (reply.response->has_error() && reply.response->error() == refusal) {
            errors.AddError(refusalType, caller);
        } else {
            errors.AddErrorWithDetails(OxbrinUtils::ExceptionError, "The answer holds no known result", caller);
        }
        return errors;
    }

    GrpcChannel& _channel;
    const ILoginService& _loginService;
};

OxbrinPlayerService::OxbrinPlayerService(std::shared_ptr<GrpcChannel> channel, const ILoginService& loginService,
                                         std::string_view realm, std::string_view clientId, std::string_view gameSecret)
    : _channel(std::move(channel)),
      _accountInfo(std::make_unique<AccountInfo>(*_channel, loginService)),
      _authentication(std::make_unique<Authentication>(*_channel, realm, clientId, gameSecret)),
      _linking(std::make_unique<AccountLinking>(*_channel)) {}

OxbrinPlayerService::~OxbrinPlayerService() = default;

SignInTask OxbrinPlayerService::RefreshSessionAsync(OxbrinAccessToken token, CancellationToken cancellation) {
    return _authentication->RefreshSession(std::move(token), cancellation);
}

Task<GetPlayerAccountResponse> OxbrinPlayerService::GetPlayerAccountAsync(OxbrinAccessToken /*token*/,
                                                                          CancellationToken cancellation) {
    return _accountInfo->GetPlayerAccount(cancellation);
}

Task<SetPlayerInfoResponse> OxbrinPlayerService::SetPlayerInfoAsync(RequestSetPlayerInfo request,
                                                                    CancellationToken cancellation) {
    v1::SetPlayerInfoRequest message;
    message.set_nickname(request.Nickname);
    return _accountInfo->SetPlayerInfo(std::move(message), cancellation);
}

Task<GetMultiplePlayersInfoResponse> OxbrinPlayerService::GetMultiplePlayersInfoRequestAsync(
    RequestGetMultiplePlayersInfo request, CancellationToken cancellation) {
    v1::GetPlayersInfoRequest message;
    for (const std::string& id : request.PlayerIds) message.add_playerid(id);
    return _accountInfo->GetMultiplePlayersInfo(std::move(message), cancellation);
}

SignInTask OxbrinPlayerService::AuthenticateAppleGameCenterLoginAsync(GameCenterServerSignature signature, bool create,
                                                                      CancellationToken cancellation) {
    const auto request = SignedBy<v1::AuthenticateAppleGameCenterLoginRequest>(signature);
    return _authentication->SignIn(rpc::kAuthenticateAppleGameCenterLogin, request, create, cancellation);
}

SignInTask OxbrinPlayerService::AuthenticateGooglePlayGamesLoginAsync(std::string authCode, bool create,
                                                                      CancellationToken cancellation) {
    v1::AuthenticateGooglePlayGamesLoginRequest request;
    request.set_authcode(authCode);
    return _authentication->SignIn(rpc::kAuthenticateGooglePlayGamesLogin, request, create, cancellation);
}

SignInTask OxbrinPlayerService::AuthenticateFacebookLoginAsync(std::string facebookToken, bool create,
                                                               CancellationToken cancellation) {
    v1::AuthenticateFacebookLoginRequest request;
    request.set_token(facebookToken);
    return _authentication->SignIn(rpc::kAuthenticateFacebookLogin, request, create, cancellation);
}

SignInTask OxbrinPlayerService::AuthenticateDeviceIdAsync(std::string deviceId, bool create,
                                                          CancellationToken cancellation) {
    const auto request = FromDevice<v1::AuthenticateDeviceIdRequest>(deviceId);
    return _authentication->SignIn(rpc::kAuthenticateDeviceId, request, create, cancellation);
}

Task<LinkResponse> OxbrinPlayerService::LinkAppleGameCenterAsync(OxbrinAccessToken token,
                                                                 GameCenterServerSignature signature,
                                                                 CancellationToken cancellation) {
    const auto request = SignedBy<v1::LinkAppleGameCenterLoginRequest>(signature);
    return _linking->Link(rpc::kLinkAppleGameCenterLogin, request, token, cancellation);
}

Task<UnlinkResponse> OxbrinPlayerService::UnlinkAppleGameCenterAsync(OxbrinAccessToken token,
                                                                     CancellationToken cancellation) {
    return _linking->Unlink(rpc::kUnlinkAppleGameCenterLogin, token, cancellation);
}

Task<LinkResponse> OxbrinPlayerService::LinkGooglePlayGamesAsync(OxbrinAccessToken token, std::string authCode,
                                                                 CancellationToken cancellation) {
    v1::LinkGooglePlayGamesLoginRequest request;
    request.set_authcode(authCode);
    return _linking->Link(rpc::kLinkGooglePlayGamesLogin, request, token, cancellation);
}

Task<UnlinkResponse> OxbrinPlayerService::UnlinkGooglePlayGamesAsync(OxbrinAccessToken token,
                                                                     CancellationToken cancellation) {
    return _linking->Unlink(rpc::kUnlinkGooglePlayGamesLogin, token, cancellation);
}

Task<LinkResponse> OxbrinPlayerService::LinkFacebookAsync(OxbrinAccessToken token, std::string facebookToken,
                                                          CancellationToken cancellation) {
    v1::LinkFacebookLoginRequest request;
    request.set_token(facebookToken);
    return _linking->Link(rpc::kLinkFacebookLogin, request, token, cancellation);
}

Task<UnlinkResponse> OxbrinPlayerService::UnlinkFacebookAsync(OxbrinAccessToken token, CancellationToken cancellation) {
    return _linking->Unlink(rpc::kUnlinkFacebookLogin, token, cancellation);
}

Task<LinkResponse> OxbrinPlayerService::LinkDeviceIdAsync(OxbrinAccessToken token, std::string deviceId,
                                                          CancellationToken cancellation) {
    return _linking->Link(rpc::kLinkDeviceId, FromDevice<v1::LinkDeviceIdRequest>(deviceId), token, cancellation);
}

Task<UnlinkResponse> OxbrinPlayerService::UnlinkDeviceIdAsync(OxbrinAccessToken token, CancellationToken cancellation) {
    return _linking->Unlink(rpc::kUnlinkDeviceId, token, cancellation);
}

}  // namespace social
