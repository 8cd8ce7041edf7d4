/*
 * Describes the backend's calls as compile-time constants that tie a method's name and service to
 * its request and answer types. GrpcChannel::Call deduces both types from the constant, so a wrong
 * request does not compile, and Send joins the two strings to the endpoint as the path. The
 * compiler does not check the strings, so they have to match the server's definition letter for
 * letter.
 */
#pragma once

#include <string_view>

namespace v1 {
// Declarations are enough here, because Method holds no message. Code that makes a call needs the
// generated headers, since Call serializes the request and parses the answer.
class AuthenticateAppleGameCenterLoginRequest;
class AuthenticateDeviceIdRequest;
class AuthenticateFacebookLoginRequest;
class AuthenticateGooglePlayGamesLoginRequest;
class AuthenticateZelvoLoginRequest;
class AuthenticationResponse;
class GetPlayerAccountRequest;
class GetPlayerAccountResponse;
class GetPlayerStateRequest;
class GetPlayerStateResponse;
class GetPlayersInfoRequest;
class GetPlayersInfoResponse;
class GetPlayersStateRequest;
class GetPlayersStateResponse;
class LinkAppleGameCenterLoginRequest;
class LinkDeviceIdRequest;
class LinkFacebookLoginRequest;
class LinkGooglePlayGamesLoginRequest;
class LinkResponse;
class LinkZelvoLoginRequest;
class PingRequest;
class PingResponse;
class RefreshSessionRequest;
class SetPlayerInfoRequest;
class SetPlayerInfoResponse;
class SetPlayerStateRequest;
class SetPlayerStateResponse;
class UnlinkRequest;
class UnlinkResponse;
class VastrelRequest;
class VastrelResponse;
}  // namespace v1

/// The backend's methods, as `GrpcChannel::Call` takes them. Their messages are in the generated headers, which are
/// slow to compile and belong in no header.
namespace social::rpc {

// Request and Response appear in no field; they are there for type deduction alone. The views
// point at string literals, which live as long as the program.
template <class Request, class Response>
struct Method {
    // Comes first, so that a constant with one string sets the name and keeps the default service.
    std::string_view name;
    std::string_view service = "v1.PlayerService";
};

// Names its own service in place of the default: the path ends in v1.OxbrinService/Ping.
inline constexpr Method<v1::PingRequest, v1::PingResponse> kPing{"Ping", "v1.OxbrinService"};

// Fixes the answer type, so the same code can handle the answer of whichever sign-in was used, a
// refreshed session included.
template <class Request>
using SignIn = Method<Request, v1::AuthenticationResponse>;
template <class Request>
using Link = Method<Request, v1::LinkResponse>;
using Unlink = Method<v1::UnlinkRequest, v1::UnlinkResponse>;

inline constexpr SignIn<v1::AuthenticateZelvoLoginRequest> kAuthenticateZelvoLogin{"AuthenticateZelvoLogin"};
inline constexpr SignIn<v1::AuthenticateGooglePlayGamesLoginRequest> kAuthenticateGooglePlayGamesLogin{
    "AuthenticateGooglePlayGamesLogin"};
inline constexpr SignIn<v1::AuthenticateFacebookLoginRequest> kAuthenticateFacebookLogin{"AuthenticateFacebookLogin"};
inline constexpr SignIn<v1::AuthenticateAppleGameCenterLoginRequest> kAuthenticateAppleGameCenterLogin{
    "AuthenticateAppleGameCenterLogin"};
inline constexpr SignIn<v1::AuthenticateDeviceIdRequest> kAuthenticateDeviceId{"AuthenticateDeviceId"};
inline constexpr SignIn<v1::RefreshSessionRequest> kRefreshSession{"RefreshSession"};

inline constexpr Link<v1::LinkZelvoLoginRequest> kLinkZelvoLogin{"LinkZelvoLogin"};
inline constexpr Link<v1::LinkDeviceIdRequest> kLinkDeviceId{"LinkDeviceId"};
inline constexpr Link<v1::LinkGooglePlayGamesLoginRequest> kLinkGooglePlayGamesLogin{"LinkGooglePlayGamesLogin"};
inline constexpr Link<v1::LinkFacebookLoginRequest> kLinkFacebookLogin{"LinkFacebookLogin"};
inline constexpr Link<v1::LinkAppleGameCenterLoginRequest> kLinkAppleGameCenterLogin{"LinkAppleGameCenterLogin"};

// The unlink constants have one and the same type, so the compiler cannot notice a mix-up; the
// name alone decides what is unlinked.
inline constexpr Unlink kUnlinkZelvoLogin{"UnlinkZelvoLogin"};
inline constexpr Unlink kUnlinkDeviceId{"UnlinkDeviceId"};
inline constexpr Unlink kUnlinkGooglePlayGamesLogin{"UnlinkGooglePlayGamesLogin"};
inline constexpr Unlink kUnlinkFacebookLogin{"UnlinkFacebookLogin"};
inline constexpr Unlink kUnlinkAppleGameCenterLogin{"UnlinkAppleGameCenterLogin"};

inline constexpr Method<v1::GetPlayerAccountRequest, v1::GetPlayerAccountResponse> kGetPlayerAccount{
    "GetPlayerAccount"};
// kGetPlayerState and kGetPlayersState differ by one letter but have different message types, so
// passing the request of one with the other does not compile.
inline constexpr Method<v1::GetPlayerStateRequest, v1::GetPlayerStateResponse> kGetPlayerState{"GetPlayerState"};
inline constexpr Method<v1::GetPlayersStateRequest, v1::GetPlayersStateResponse> kGetPlayersState{"GetPlayersState"};
inline constexpr Method<v1::SetPlayerStateRequest, v1::SetPlayerStateResponse> kSetPlayerState{"SetPlayerState"};
inline constexpr Method<v1::GetPlayersInfoRequest, v1::GetPlayersInfoResponse> kGetPlayersInfo{"GetPlayersInfo"};
inline constexpr Method<v1::SetPlayerInfoRequest, v1::SetPlayerInfoResponse> kSetPlayerInfo{"SetPlayerInfo"};
inline constexpr Method<v1::VastrelRequest, v1::VastrelResponse> kQueryVastrel{"QueryVastrel"};

}  // namespace social::rpc
