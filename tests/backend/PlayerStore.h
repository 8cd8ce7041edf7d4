#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "platform/network/HttpHeaders.h"

namespace backend {

struct StoredPlayer {
    std::string id;
    std::string nickname;
    std::map<std::string, std::string> credentials;  ///< Provider name to who the player is there.
    platform::DateTime createdAt;

    std::string state;  ///< JSON text; empty and of version 0 until the first upload.
    std::uint64_t stateVersion = 0;
    platform::DateTime stateModifiedAt;
};

/// What the backend knows and how it answers, apart from the transport. A refresh token works once. A Play Games
/// code names its account up to the first dot.
class PlayerStore {
public:
    static constexpr const char* kClientId = "ranch";
    static constexpr const char* kRealm = "test";
    static constexpr const char* kGameSecret = "under-the-saddle";
    static constexpr int kMaxPlayersPerFetch = 100;

    struct Call {
        std::string method;
        std::string authorization;
        std::string message;
    };
    struct Answer {
        int status = 0;
        std::string message;
        platform::HttpHeaders trailers;
    };

    Answer Handle(const Call& call);

    StoredPlayer* Find(const std::string& playerId);
    StoredPlayer& AddPlayer();
    /// Makes every token that was issued worthless.
    void RevokeSessions();

    platform::DateTime now;
    std::chrono::seconds tokenLifetime{3600};
    std::string playerIdPrefix = "player-";
    std::vector<StoredPlayer> players;
    std::vector<std::string> secretsSeen;  ///< Every credential and token that has crossed the wire.

private:
    struct Session {
        std::string playerId;
        platform::DateTime expiry;
    };

    Answer HandleAsGame(const Call& call);
    Answer HandleAsPlayer(const Call& call, StoredPlayer& player);

    Answer SignIn(const Call& call);
    Answer Refresh(const Call& call);
    Answer Grant(const StoredPlayer& player, bool created);
    Answer Link(const Call& call, StoredPlayer& player);
    Answer SetInfo(const Call& call, StoredPlayer& player);
    Answer GetInfos(const Call& call);
    Answer SetState(const Call& call, StoredPlayer& player);
    Answer GetState(const Call& call, const StoredPlayer& caller);

    StoredPlayer* HolderOf(const std::string& provider, const std::string& identity);
    std::string NewSecret();

    std::map<std::string, Session> _sessionsByAccessToken;
    std::map<std::string, std::string> _playersByRefreshToken;
};

}  // namespace backend
