#include "social/service/ServerResponses.h"

#include "engine/base/TypeName.h"
#include "social/common/SocialLogger.h"

namespace social {
namespace {

constexpr const char* kHoldsErrors = "Response contains errors. Look for ErrorRegistry for more info";

std::string ClassNameOf(const ServerResponse& response) {
    const std::string qualified = engine::TypeName(typeid(response));
    return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace

const ErrorType ServerResponse::TimeoutError{"TimeoutError", "The request has timed out."};
const ErrorType ServerResponse::PlayerNotAuthenticatedError{"PlayerNotAuthenticatedError",
                                                            "The player isn't authenticated or credentials are wrong."};

const ErrorType AuthenticationResponse::WrongCredentialsError{"AuthenticationWrongCredentials",
                                                              "Wrong credentials when authenticating."};
const ErrorType AuthenticationResponse::PlayerNotFoundError{
    "AuthenticationPlayerNotFound",
    "Can not find player when authenticating with the current credentials. You can create a new player if needed."};
const ErrorType AuthenticationResponse::UnknownError{"AuthenticationUnknownError",
                                                     "Unknown error when authenticating player"};
const ErrorType AuthenticationResponse::RefreshTokenError{"InvalidRefreshTokenError", "The refresh token is invalid"};

const ErrorType GetMultiplePlayersInfoResponse::FetchSizeLimitReachedError{
    "FetchSizeLimitReachedError", "The number of players to fetch is greater than the limit allowed by the server"};

const ErrorType LinkResponse::WrongCredentialsError{"LinkWrongCredentialsError",
                                                    "Wrong credentials while linking credentials."};
const ErrorType LinkResponse::AlreadyLinkedError{"AlreadyLinkedError",
                                                 "Current player already has credentials with the same type."};
const ErrorType LinkResponse::CredentialLinkedToOtherPlayerError{
    "CredentialLinkedToOtherPlayer", "Credentials are already attached to some other player of this game and realm."};
const ErrorType LinkResponse::UnknownError{"UnknownError", "Unknown error when linking credentials."};

const ErrorType SetPlayerInfoResponse::NicknameAlreadyUsedError{"NicknameAlreadyUsedError",
                                                                "The nickname is already used."};

const ErrorType UnlinkResponse::CredentialIsNotLinkedError{"CredentialIsNotLinked",
                                                           "This credential is not linked to any player."};
const ErrorType UnlinkResponse::LastLinkedCredentialError{
    "LastLinkedCredential", "Player has no other credential linked to him. You can't unlink the last credential."};
const ErrorType UnlinkResponse::UnknownError{"UnlinkUnknownError", "Unknown error while unlinking credential."};

const ErrorType UnsupportedPlatformResponse::UnsupportedPlatformError{"UnsupportedPlatformError",
                                                                      "Unsupported platform error"};

void ServerResponse::LogErrors() const {
    SocialLogger::LogError(ClassNameOf(*this), ErrorRegistry.GetErrorsReport());
}

std::string ServerResponse::ToString() const {
    return ClassNameOf(*this);
}

std::string AuthenticationResponse::ToString() const {
    if (!Success()) return kHoldsErrors;
    return (PlayerAccount ? PlayerAccount->ToString() : "") + " " + AccessToken.ToString();
}

std::string LinkResponse::ToString() const {
    return Success() ? "Account linked successfully" : kHoldsErrors;
}

}  // namespace social
