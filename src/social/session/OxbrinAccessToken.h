#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/network/HttpHeaders.h"

namespace social {

/// What an access token says about its bearer. The members are named as the token's claims.
struct OxbrinAccessTokenPayload {
    /// Rounded toward zero and held to the range of `exp`.
    void SetExpiry(platform::DateTime utc);

    int exp = -1;  ///< Seconds since 1970.
    std::string gameId;
    std::string iss;
    std::string playerId;
    std::string realm;
};

namespace JWTUtils {
/// The JSON of a token's middle piece; the signature is the server's to check. Throws for what is no token.
std::string UnpackAndReturnPayload(std::string_view jwt);
}  // namespace JWTUtils

/// A session with the backend: the access token that every call presents and the refresh token that renews it.
/// Both are secrets and stay out of the text form.
class OxbrinAccessToken {
public:
    static constexpr std::string_view kTokensSeparator = " \n ";

    OxbrinAccessToken() = default;
    /// Has no bearer header.
    OxbrinAccessToken(std::string accessToken, std::string refreshToken, OxbrinAccessTokenPayload payload);

    /// Takes over a pair as the backend sent it and says whether it names a player. Safe on the worker thread.
    bool TryToDeserializeAndOverwrite(std::string encodedAccessToken, std::string refreshToken);
    std::string Serialize() const;

    const std::string& AccessToken() const { return _accessToken; }
    const std::string& RefreshToken() const { return _refreshToken; }
    const OxbrinAccessTokenPayload& Payload() const { return _payload; }
    const platform::HttpHeaders& BearerTokenMetadata() const { return _bearerTokenMetadata; }

    platform::DateTime ExpirationDateUtc() const;
    bool HasExpired() const;
    bool IsValid() const { return !_accessToken.empty() && !HasExpired(); }
    void ExpireNow();

    /// Compares the two texts only.
    bool operator==(const OxbrinAccessToken& other) const;
    std::string ToString() const;

private:
    std::string _accessToken;
    std::string _refreshToken;
    OxbrinAccessTokenPayload _payload;
    platform::HttpHeaders _bearerTokenMetadata;
};

}  // namespace social
