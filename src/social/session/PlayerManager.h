#pragma once

#include "social/cache/CacheSystem.h"
#include "social/session/ZelvoPlayer.h"

namespace social {

/// Owns the current player and keeps each account in a file of its own.
class PlayerManager {
public:
    explicit PlayerManager(std::string environmentKey);

    const PlayerPtr& Player() const { return _player; }

    /// Gives the player this session, and the account if there is one, else the stored or a default account. Answers
    /// none when the player was forgotten meanwhile.
    Task<PlayerPtr> SetupPlayerAsync(OxbrinAccessToken token, std::optional<PlayerAccount> account);
    Task<> LinkPlayerWithProvider(std::string providerName);
    /// Drops the player and deletes the account's file.
    void Forget();

    /// A file that cannot be read or understood counts as missing.
    Task<std::optional<PlayerAccount>> TryLoadPlayerAccount(std::string playerId);
    Task<> SavePlayerAccountAsync(std::string playerId, PlayerAccount account);
    /// Safe as a file name whatever the id holds.
    std::string GetPlayerAccountName(std::string_view playerId) const;

private:
    Task<std::optional<PlayerAccount>> KnownAccount(std::string playerId);

    std::string _environmentKey;
    PlayerPtr _player;
    int _logouts = 0;
    CacheSystem<PlayerAccount> _playerAccountCache;
};

}  // namespace social
