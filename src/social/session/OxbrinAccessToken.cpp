#include "social/session/OxbrinAccessToken.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/scene/Shared.h"
#include "platform/Json.h"
#include "platform/WallClock.h"
#include "platform/crypto/Ciphers.h"
#include "social/common/SocialLogger.h"
#include "social/common/Text.h"

namespace social {
namespace {

using platform::DateTime;
using platform::JsonValue;

constexpr std::string_view kTag = "OxbrinAccessToken";

int SaturatedSeconds(double seconds) {
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<double>(seconds, Limits::min(), Limits::max()));
}

OxbrinAccessTokenPayload ParsePayload(std::string_view json) {
    OxbrinAccessTokenPayload payload;
    for (const auto& [claim, value] : JsonValue::Parse(json).Members()) {
        if (value.Type() == JsonValue::Kind::Null) continue;
        if (claim == "exp") payload.exp = SaturatedSeconds(value.AsNumber());
        if (claim == "gameId") payload.gameId = value.AsText();
        if (claim == "iss") payload.iss = value.AsText();
        if (claim == "playerId") payload.playerId = value.AsText();
        if (claim == "realm") payload.realm = value.AsText();
    }
    return payload;
}

}  // namespace

void OxbrinAccessTokenPayload::SetExpiry(DateTime utc) {
    exp = SaturatedSeconds(utc.SecondsSince(DateTime()));
}

std::string JWTUtils::UnpackAndReturnPayload(std::string_view jwt) {
    const std::size_t dot = jwt.find('.');
    if (dot == std::string_view::npos) throw std::invalid_argument("The token has no payload");
    jwt.remove_prefix(dot + 1);
    const std::optional<std::string> payload = platform::FromBase64(jwt.substr(0, jwt.find('.')));
    if (!payload) throw std::invalid_argument("The token's payload is not Base64");
    return *payload;
}

OxbrinAccessToken::OxbrinAccessToken(std::string accessToken, std::string refreshToken,
                                     OxbrinAccessTokenPayload payload)
    : _accessToken(std::move(accessToken)), _refreshToken(std::move(refreshToken)), _payload(std::move(payload)) {}

bool OxbrinAccessToken::TryToDeserializeAndOverwrite(std::string encodedAccessToken, std::string refreshToken) {
    if (IsBlank(encodedAccessToken)) {
        SocialLogger::LogError(kTag, "The given encodedAccessToken is null or empty. Access token can't bre created.");
        return false;
    }
    try {
        _payload = ParsePayload(JWTUtils::UnpackAndReturnPayload(encodedAccessToken));
    } catch (const std::exception& failure) {
        SocialLogger::LogError(kTag, fmt::format("Error deserializing access token: {}", failure.what()));
        return false;
    }
    _accessToken = std::move(encodedAccessToken);
    _refreshToken = std::move(refreshToken);
    _bearerTokenMetadata = {{"authorization", "Bearer " + _accessToken}};
    return !_payload.playerId.empty();
}

std::string OxbrinAccessToken::Serialize() const {
    return fmt::format("{}{}{}", _accessToken, kTokensSeparator, _refreshToken);
}

DateTime OxbrinAccessToken::ExpirationDateUtc() const {
    return DateTime(std::chrono::seconds(_payload.exp));
}

bool OxbrinAccessToken::HasExpired() const {
    return engine::Shared<platform::WallClock>().UtcNow() >= ExpirationDateUtc();
}

void OxbrinAccessToken::ExpireNow() {
    if (IsValid()) _payload.exp = std::numeric_limits<int>::min();
}

bool OxbrinAccessToken::operator==(const OxbrinAccessToken& other) const {
    return _accessToken == other._accessToken && _refreshToken == other._refreshToken;
}

std::string OxbrinAccessToken::ToString() const {
    const DateTime localExpiry = ExpirationDateUtc() + engine::Shared<platform::WallClock>().UtcOffset();
    return fmt::format("Access Token: Valid: {} {} Player Id: {}", FlagText(IsValid()), localExpiry.Text(),
                       _payload.playerId);
}

}  // namespace social
