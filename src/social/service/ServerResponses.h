#pragma once

#include "social/common/ErrorRegistry.h"
#include "social/session/OxbrinAccessToken.h"
#include "social/session/PlayerAccount.h"

namespace social {

/// What every answer of the backend has: the errors that stand in for its payload when it failed.
struct ServerResponse {
    static const ErrorType TimeoutError;
    static const ErrorType PlayerNotAuthenticatedError;

    virtual ~ServerResponse() = default;

    bool Success() const { return !ErrorRegistry.HasErrors(); }
    /// One error line, under the name of the answer's class.
    void LogErrors() const;
    virtual std::string ToString() const;

    social::ErrorRegistry ErrorRegistry{"ServerResponse"};
};

/// An answer that holds this one error and nothing else.
template <class Response>
Response Refused(const ErrorType& error, std::string caller, std::string details = {}) {
    Response response;
    response.ErrorRegistry.AddErrorWithDetails(error, std::move(details), std::move(caller));
    return response;
}

struct AuthenticationResponse final : ServerResponse {
    static const ErrorType WrongCredentialsError;
    static const ErrorType PlayerNotFoundError;
    static const ErrorType UnknownError;
    static const ErrorType RefreshTokenError;

    std::string ToString() const override;

    OxbrinAccessToken AccessToken;
    std::optional<social::PlayerAccount> PlayerAccount;
};

struct GetPlayerAccountResponse final : ServerResponse {
    std::optional<social::PlayerAccount> PlayerAccount;
};

struct SetPlayerInfoResponse final : ServerResponse {
    static const ErrorType NicknameAlreadyUsedError;

    std::optional<std::string> Nickname;  ///< As the backend stored it.
};

struct GetMultiplePlayersInfoResponse final : ServerResponse {
    static const ErrorType FetchSizeLimitReachedError;

    const PlayerAccountInfo* GetPlayerInfo(std::string_view playerId) const { return PlayerAccounts.Find(playerId); }

    engine::OrderedMap<std::string, PlayerAccountInfo> PlayerAccounts;
};

struct LinkResponse final : ServerResponse {
    static const ErrorType WrongCredentialsError;
    static const ErrorType AlreadyLinkedError;
    static const ErrorType CredentialLinkedToOtherPlayerError;
    static const ErrorType UnknownError;

    std::string ToString() const override;
};

struct UnlinkResponse final : ServerResponse {
    static const ErrorType CredentialIsNotLinkedError;
    static const ErrorType LastLinkedCredentialError;
    static const ErrorType UnknownError;
};

struct UnsupportedPlatformResponse final : ServerResponse {
    static const ErrorType UnsupportedPlatformError;

    UnsupportedPlatformResponse() { ErrorRegistry.AddError(UnsupportedPlatformError, "UnsupportedPlatformResponse"); }
};

}  // namespace social
