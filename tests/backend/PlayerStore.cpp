/*
 * Plays the account server in memory: a method name, an authorization and message bytes go in, and
 * message bytes, a gRPC status and trailers come out. Handle sorts calls by what they must prove:
 * nothing for Ping, the game's own credentials for signing in and refreshing, a player's access
 * token for the rest. Sign-in and refresh both end in Grant, which issues the tokens that later
 * calls are looked up by. Nothing here locks, so callers on several threads must take turns.
 */
#include "backend/PlayerStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/crypto/Ciphers.h"
#include "social/proto/oxbrin.pb.h"
#include "social/proto/player.pb.h"
#include "social/proto/shared.pb.h"

namespace backend {
namespace {

using Json = nlohmann::ordered_json;
using Answer = PlayerStore::Answer;
using Call = PlayerStore::Call;

constexpr int kUnimplemented = 12;
constexpr int kUnauthenticated = 16;

template <class Message>
Message Read(const Call& call) {
    Message message;
    // The exception is not caught in this class; it passes through Handle to the caller.
    if (!message.ParseFromString(call.message)) throw std::invalid_argument("The request cannot be read");
    return message;
}

Answer With(const google::protobuf::MessageLite& message) {
    return {.message = message.SerializeAsString()};
}

// A refusal is a successful call as far as gRPC goes: the status stays at its default, and the
// error sits in the message.
template <class Response>
Answer Refusal(typename Response::Error error) {
    Response response;
    response.set_error(error);
    return With(response);
}

// One byte makes two characters and two equals signs, of which only the two characters stay.
std::string UnpaddedBase64(std::string_view bytes) {
    std::string text = platform::ToBase64(bytes);
    std::erase(text, '=');
    return text;
}

// The alphabet of web tokens, which has no plus, slash or padding. The bytes 0xFB 0xFF give "+/8="
// in plain Base64 and "-_8" here.
std::string Base64Url(std::string_view bytes) {
    std::string text = UnpaddedBase64(bytes);
    std::replace(text.begin(), text.end(), '+', '-');
    std::replace(text.begin(), text.end(), '/', '_');
    return text;
}

Answer Unauthenticated(v1::AuthenticationError::UnauthenticatedErrorType type) {
    v1::AuthenticationError error;
    error.set_type(type);
    // The suffix -bin marks a gRPC trailer whose value is binary and travels as Base64, hence the
    // encoding of the serialised error.
    return {.status = kUnauthenticated,
            .trailers = {{"v1.authenticationerror-bin", UnpaddedBase64(error.SerializeAsString())}}};
}

/// Empty for a method that names no provider.
std::string ProviderOf(std::string_view method) {
    // Only the end of the name counts, so AuthenticateDeviceId, LinkDeviceId and UnlinkDeviceId
    // all belong to one provider.
    if (method.ends_with("DeviceId")) return "DEVICE_ID";
    if (method.ends_with("GooglePlayGamesLogin")) return "GOOGLE_PLAY_GAMES";
    if (method.ends_with("FacebookLogin")) return "FACEBOOK_LOGIN";
    if (method.ends_with("AppleGameCenterLogin")) return "APPLE_GAME_CENTER";
    return {};
}

/// Every sign-in and link request has its proof as text in field 1, so one of them can read them all.
std::string IdentityIn(const Call& call) {
    const std::string proof = Read<v1::UnlinkZelvoLoginRequest>(call).token();
    // For Google Play Games the part before the first dot is the identity, so the proofs "ada.1"
    // and "ada.2" mean the same player. Without a dot find gives npos, and substr keeps the whole
    // text.
    return ProviderOf(call.method) == "GOOGLE_PLAY_GAMES" ? proof.substr(0, proof.find('.')) : proof;
}

// Unlike the proof, this flag is read through each provider's own request type. The last line
// takes Google Play Games, since SignIn is reached only with a known provider.
bool AsksToCreate(const Call& call) {
    const std::string provider = ProviderOf(call.method);
    if (provider == "DEVICE_ID") return Read<v1::AuthenticateDeviceIdRequest>(call).create();
    if (provider == "FACEBOOK_LOGIN") return Read<v1::AuthenticateFacebookLoginRequest>(call).create();
    if (provider == "APPLE_GAME_CENTER") return Read<v1::AuthenticateAppleGameCenterLoginRequest>(call).create();
    return Read<v1::AuthenticateGooglePlayGamesLoginRequest>(call).create();
}

void Describe(const StoredPlayer& player, v1::PlayerAccount& account) {
    account.mutable_playerinfo()->set_nickname(player.nickname);
    account.mutable_createdat()->set_seconds(player.createdAt.UnixSeconds());
    // Tells only which providers are linked; the identities themselves stay in the store.
    for (const auto& [provider, identity] : player.credentials) (*account.mutable_credentials())[provider] = true;
}

Answer GetAccount(const StoredPlayer& player) {
    v1::GetPlayerAccountResponse response;
    Describe(player, *response.mutable_playeraccount());
    return With(response);
}

Answer Unlink(const std::string& provider, StoredPlayer& player) {
    using Response = v1::UnlinkResponse;
    // This comes before the count, so a player with a single credential who names another provider
    // hears that it is not linked. The last credential stays, as without it no sign-in would find
    // the player again.
    if (!player.credentials.contains(provider)) return Refusal<Response>(Response::CREDENTIAL_IS_NOT_LINKED);
    if (player.credentials.size() == 1) return Refusal<Response>(Response::LAST_LINKED_CREDENTIAL);
    player.credentials.erase(provider);
    return With(Response());
}

std::string ValueAt(const std::string& state, const std::string& pointer) {
    // Without a pointer the stored text goes back exactly as it was saved, not parsed and written
    // anew. A player without a state gets empty text whatever the pointer.
    if (pointer.empty() || state.empty()) return state;
    const Json document = Json::parse(state, nullptr, false);
    const Json::json_pointer place(pointer);
    // In {"a":{"b":7}} the pointer /a/b gives 7, /a gives {"b":7}, and /x gives the text null.
    return document.contains(place) ? document.at(place).dump() : "null";
}

}  // namespace

Answer PlayerStore::Handle(const Call& call) {
    // Ping comes before any check of the authorization, so the server's time can be asked for
    // without an account or a session.
    if (call.method == "Ping") {
        v1::PingResponse response;
        response.mutable_timestamp()->set_seconds(now.UnixSeconds());
        return With(response);
    }
    if (call.authorization.empty()) return Unauthenticated(v1::AuthenticationError::MISSING_HEADER);
    // These calls are made to obtain a session, so they prove the game and not a player.
    if (call.method.starts_with("Authenticate") || call.method == "RefreshSession") return HandleAsGame(call);

    constexpr std::string_view kBearer = "Bearer ";
    if (!call.authorization.starts_with(kBearer)) return Unauthenticated(v1::AuthenticationError::TOKEN_INVALID);
    const auto session = _sessionsByAccessToken.find(call.authorization.substr(kBearer.size()));
    // A token whose player is no longer in the store is treated like one that was never issued.
    StoredPlayer* player = session == _sessionsByAccessToken.end() ? nullptr : Find(session->second.playerId);
    if (!player) return Unauthenticated(v1::AuthenticationError::TOKEN_NOT_FOUND);
    // The token is already dead at the moment of expiry itself. Time here is the field now, so
    // tokens age only as that is moved.
    if (now >= session->second.expiry) return Unauthenticated(v1::AuthenticationError::TOKEN_EXPIRED);
    return HandleAsPlayer(call, *player);
}

StoredPlayer* PlayerStore::Find(const std::string& playerId) {
    for (StoredPlayer& player : players) {
        if (player.id == playerId) return &player;
    }
    return nullptr;
}

StoredPlayer& PlayerStore::AddPlayer() {
    // The number is the count before the push plus one, so the first player ends in 1. Ids stay
    // distinct as long as players are only added.
    players.push_back(
        {.id = playerIdPrefix + std::to_string(players.size() + 1), .createdAt = now, .stateModifiedAt = now});
    return players.back();
}

// Neither kind of token works afterwards, but players keep their credentials and can sign in
// again.
void PlayerStore::RevokeSessions() {
    _sessionsByAccessToken.clear();
    _playersByRefreshToken.clear();
}

Answer PlayerStore::HandleAsGame(const Call& call) {
    const std::string credentials = platform::ToBase64(fmt::format("{}:{}:{}", kClientId, kRealm, kGameSecret));
    if (call.authorization != "Basic " + credentials) return Unauthenticated(v1::AuthenticationError::TOKEN_INVALID);
    // The list gathers credentials, identities and random token parts as they pass through;
    // repeated calls add them again.
    secretsSeen.insert(secretsSeen.end(), {credentials, kGameSecret});
    if (call.method == "RefreshSession") return Refresh(call);
    // SignIn relies on a known provider, so an unknown Authenticate method has to stop here.
    if (ProviderOf(call.method).empty()) return {.status = kUnimplemented};
    return SignIn(call);
}

Answer PlayerStore::HandleAsPlayer(const Call& call, StoredPlayer& player) {
    if (const std::string provider = ProviderOf(call.method); !provider.empty()) {
        // Sign-in methods went to HandleAsGame, so a provider method that does not begin with Link
        // is taken as an unlinking.
        return call.method.starts_with("Link") ? Link(call, player) : Unlink(provider, player);
    }
    if (call.method == "GetPlayerAccount") return GetAccount(player);
    if (call.method == "SetPlayerInfo") return SetInfo(call, player);
    if (call.method == "GetPlayersInfo") return GetInfos(call);
    if (call.method == "SetPlayerState") return SetState(call, player);
    if (call.method == "GetPlayerState") return GetState(call, player);
    return {.status = kUnimplemented};
}

Answer PlayerStore::SignIn(const Call& call) {
    using Response = v1::AuthenticationResponse;
    const std::string identity = IdentityIn(call);
    if (identity.empty()) return Refusal<Response>(Response::WRONG_CREDENTIALS);
    secretsSeen.push_back(identity);
    // A known identity signs in whether or not the request asks to create; the flag matters only
    // for an unknown one.
    if (const StoredPlayer* holder = HolderOf(ProviderOf(call.method), identity)) return Grant(*holder, false);
    if (!AsksToCreate(call)) return Refusal<Response>(Response::PLAYER_NOT_FOUND);

    StoredPlayer& player = AddPlayer();
    player.credentials[ProviderOf(call.method)] = identity;
    return Grant(player, true);
}

Answer PlayerStore::Refresh(const Call& call) {
    // Extracting takes the token out of the map, so it works once, and a second use is refused as
    // wrong credentials. The access token granted earlier stays valid until its own expiry.
    const auto spent = _playersByRefreshToken.extract(Read<v1::RefreshSessionRequest>(call).refreshtoken());
    const StoredPlayer* player = spent ? Find(spent.mapped()) : nullptr;
    if (!player) return Refusal<v1::AuthenticationResponse>(v1::AuthenticationResponse::WRONG_CREDENTIALS);
    return Grant(*player, false);
}

Answer PlayerStore::Grant(const StoredPlayer& player, bool created) {
    const platform::DateTime expiry = now + tokenLifetime;
    const Json claims{{"exp", expiry.UnixSeconds()},
                      {"gameId", kClientId},
                      {"iss", "loopback"},
                      {"playerId", player.id},
                      {"realm", kRealm}};
    // Shaped like a web token, but the third part is random and not computed from the other two:
    // the store knows a token by looking it up. That part also keeps two tokens apart that are
    // granted to one player while the clock stands still.
    const std::string accessToken =
        fmt::format("{}.{}.{}", Base64Url(R"({"alg":"HS256","typ":"JWT"})"), Base64Url(claims.dump()), NewSecret());
    const std::string refreshToken = NewSecret();
    _sessionsByAccessToken[accessToken] = {player.id, expiry};
    _playersByRefreshToken[refreshToken] = player.id;

    v1::AuthenticationResponse response;
    response.mutable_success()->set_playerid(player.id);
    response.mutable_success()->set_created(created);
    Describe(player, *response.mutable_success()->mutable_playeraccount());
    // The tokens travel only in the trailers; the message tells who signed in and whether the
    // player is new.
    return {.message = response.SerializeAsString(),
            .trailers = {{"session-id", accessToken}, {"refresh-token", refreshToken}}};
}

Answer PlayerStore::Link(const Call& call, StoredPlayer& player) {
    using Response = v1::LinkResponse;
    const std::string provider = ProviderOf(call.method);
    const std::string identity = IdentityIn(call);
    if (identity.empty()) return Refusal<Response>(Response::WRONG_CREDENTIALS);
    secretsSeen.push_back(identity);
    // One credential per provider: even linking the same identity again gets this answer.
    if (player.credentials.contains(provider)) return Refusal<Response>(Response::CREDENTIAL_TYPE_ALREADY_LINKED);
    // The player is known to have no credential of this provider by now, so a holder can only be
    // someone else.
    if (HolderOf(provider, identity)) return Refusal<Response>(Response::CREDENTIAL_LINKED_TO_OTHER_PLAYER);
    player.credentials[provider] = identity;
    return With(Response());
}

Answer PlayerStore::SetInfo(const Call& call, StoredPlayer& player) {
    using Response = v1::SetPlayerInfoResponse;
    const std::string nickname = Read<v1::SetPlayerInfoRequest>(call).nickname();
    for (const StoredPlayer& other : players) {
        // Comparing addresses leaves the player out, who may thus set the same nickname again.
        if (&other != &player && other.nickname == nickname) return Refusal<Response>(Response::NICKNAME_ALREADY_USED);
    }
    player.nickname = nickname;
    Response response;
    response.mutable_success()->mutable_playerinfo()->set_nickname(nickname);
    return With(response);
}

Answer PlayerStore::GetInfos(const Call& call) {
    using Response = v1::GetPlayersInfoResponse;
    const auto request = Read<v1::GetPlayersInfoRequest>(call);
    // The ids are counted as sent, repeats included, before any is looked up.
    if (request.playerid_size() > kMaxPlayersPerFetch) return Refusal<Response>(Response::FETCH_SIZE_LIMIT_REACHED);
    Response response;
    auto& infos = *response.mutable_success()->mutable_playerinfo();
    for (const std::string& id : request.playerid()) {
        // Unknown ids are left out of the answer without an error, and a repeated id fills the
        // same entry.
        if (const StoredPlayer* player = Find(id)) infos[id].set_nickname(player->nickname);
    }
    return With(response);
}

Answer PlayerStore::SetState(const Call& call, StoredPlayer& player) {
    using Response = v1::SetPlayerStateResponse;
    const auto request = Read<v1::SetPlayerStateRequest>(call);
    // With exceptions off, broken text parses to a discarded value, which is no object either, so
    // it is refused in the same way as a list or a number.
    if (!Json::parse(request.value(), nullptr, false).is_object())
        return Refusal<Response>(Response::WRONG_STATE_FORMAT);
    // Guards against overwriting a newer state. At version 3, a request that names "3" is stored
    // and answered with "4"; a second writer who still names "3" is refused. A request without a
    // version overwrites whatever is there.
    if (request.has_version() && request.version() != std::to_string(player.stateVersion)) {
        return Refusal<Response>(Response::VERSION_MISMATCH);
    }
    player.state = request.value();
    player.stateModifiedAt = now;
    Response response;
    response.mutable_success()->set_version(std::to_string(++player.stateVersion));
    response.mutable_success()->mutable_modifiedat()->set_seconds(now.UnixSeconds());
    return With(response);
}

Answer PlayerStore::GetState(const Call& call, const StoredPlayer& caller) {
    using Response = v1::GetPlayerStateResponse;
    const auto request = Read<v1::GetPlayerStateRequest>(call);
    // Any signed-in player may read another's state by id; without an id it is the caller's own.
    const StoredPlayer* player = request.has_playerid() ? Find(request.playerid()) : &caller;
    if (!player) return Refusal<Response>(Response::PLAYER_NOT_FOUND);
    Response response;
    v1::PlayerState& state = *response.mutable_success()->mutable_playerstate();
    state.set_value(ValueAt(player->state, request.pointer()));
    // The version counts changes of the whole state, even if the pointer picks only a part of it.
    state.set_version(std::to_string(player->stateVersion));
    state.mutable_createdat()->set_seconds(player->createdAt.UnixSeconds());
    state.mutable_modifiedat()->set_seconds(player->stateModifiedAt.UnixSeconds());
    return With(response);
}

// An identity counts only within its provider: the same text under two providers may belong to two
// players.
StoredPlayer* PlayerStore::HolderOf(const std::string& provider, const std::string& identity) {
    for (StoredPlayer& player : players) {
        const auto credential = player.credentials.find(provider);
        if (credential != player.credentials.end() && credential->second == identity) return &player;
    }
    return nullptr;
}

std::string PlayerStore::NewSecret() {
    constexpr std::size_t kSecretBytes = 24;
    // 24 bytes are a multiple of three, so they make 32 characters with no padding to strip. The
    // secret is recorded in the same step that returns it, so none goes out unrecorded.
    return secretsSeen.emplace_back(Base64Url(platform::SecureRandomBytes(kSecretBytes)));
}

}  // namespace backend
