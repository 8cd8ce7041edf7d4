#pragma once

#include <deque>
#include <optional>

#include "social/session/OxbrinAccessToken.h"
#include "social/session/PlayerAccount.h"

namespace cloudsync {

/// 36 characters, drawn without touching the game's random stream.
std::string NewGuid();

/// One player of the fake backend.
struct FakePlayerAuthData {
    explicit FakePlayerAuthData(std::string id) : playerId(std::move(id)) {}

    void Link(const std::string& providerName);
    void Unlink(const std::string& providerName);
    int CountLinkedProviders() const { return playerAccount.LinkedCredentialsCount(); }

    std::string playerId;
    social::PlayerAccount playerAccount;
    std::optional<social::OxbrinAccessToken> lastToken;
};

/// The fake backend's players, in the order they came. It never looks at a credential, so each provider belongs to
/// one player at most. Searches answer none when they find nobody and may not create.
struct FakePlayerDatabase {
    FakePlayerAuthData* SearchOrCreatePlayer(const std::string& userId, bool create);
    /// `create` also links the provider again for the player who had it before.
    FakePlayerAuthData* SearchOrCreateHolder(const std::string& providerName, bool create);
    FakePlayerAuthData* SearchPlayerByActiveToken(const social::OxbrinAccessToken& token);
    bool IsNicknameAlreadyInUse(const std::string& nickname) const;

    std::deque<FakePlayerAuthData> playersData;
};

}  // namespace cloudsync
