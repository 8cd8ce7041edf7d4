#pragma once

#include <memory>

#include "social/session/OxbrinAccessToken.h"
#include "social/session/PlayerAccount.h"

namespace social {

/// Whoever is signed in: a session and the account behind it.
class ZelvoPlayer {
public:
    explicit ZelvoPlayer(OxbrinAccessToken accessToken) : _accessToken(std::move(accessToken)) {}

    const std::string& PlayerId() const { return _accessToken.Payload().playerId; }
    const OxbrinAccessToken& AccessToken() const { return _accessToken; }
    void UpdateAccessToken(OxbrinAccessToken accessToken) { _accessToken = std::move(accessToken); }

    /// None until the player has been set up.
    PlayerAccount* Account() { return _account ? &*_account : nullptr; }
    const PlayerAccount* Account() const { return _account ? &*_account : nullptr; }
    void SetAccount(PlayerAccount account) { _account = std::move(account); }
    bool HasAccountInfo() const { return _account.has_value(); }
    bool HasCredentials() const { return _account && _account->CredentialsCount() > 0; }
    const AccountCredential* CredentialOf(std::string_view providerName) const {
        return _account ? _account->TryGetAccountCredentials(providerName) : nullptr;
    }

    /// Tells one player's cloud save from that of another player, realm or game.
    std::string GenerateEnvironmentKey() const {
        return PlayerId() + "_" + _accessToken.Payload().realm + "_" + _accessToken.Payload().gameId;
    }
    std::string ToString() const { return "PlayerId: " + PlayerId(); }

private:
    OxbrinAccessToken _accessToken;
    std::optional<PlayerAccount> _account;
};

/// Shared, so that a task that still works for a player survives the logout.
using PlayerPtr = std::shared_ptr<ZelvoPlayer>;

}  // namespace social
