#include "cloudsync/dev/FakePlayerDatabase.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/crypto/Ciphers.h"
#include "social/common/SocialLogger.h"

namespace cloudsync {
namespace {

using social::SocialLogger;

void Warn(std::string_view message) {
    SocialLogger::LogWarning("FakePlayerAuthData", message);
}

}  // namespace

std::string NewGuid() {
    const auto digits = [](std::size_t count) { return platform::ToHex(platform::SecureRandomBytes(count / 2)); };
    return fmt::format("{}-{}-{}-{}-{}", digits(8), digits(4), digits(4), digits(4), digits(12));
}

void FakePlayerAuthData::Link(const std::string& providerName) {
    if (playerAccount.IsLinkedTo(providerName)) return Warn("Trying to link a provider that is already linked");
    playerAccount.MergeCredentials({social::AccountCredential(providerName, true)});
}

void FakePlayerAuthData::Unlink(const std::string& providerName) {
    social::AccountCredential* credential = playerAccount.TryGetAccountCredentials(providerName);
    if (!credential) {
        return Warn(
            fmt::format("Provider with name {} not found in user {}. Can't unlink it.", providerName, playerId));
    }
    if (!credential->IsLinked()) return Warn("Trying to unlink a provider that is already unlinked");
    credential->SetLinked(false);
}

FakePlayerAuthData* FakePlayerDatabase::SearchOrCreatePlayer(const std::string& userId, bool create) {
    for (FakePlayerAuthData& player : playersData) {
        if (player.playerId == userId) return &player;
    }
    if (!create) return nullptr;
    SocialLogger::Log("FakePlayerDatabase", "New user registered in fake server: " + userId);
    return &playersData.emplace_back(userId);
}

FakePlayerAuthData* FakePlayerDatabase::SearchOrCreateHolder(const std::string& providerName, bool create) {
    for (FakePlayerAuthData& player : playersData) {
        social::AccountCredential* credential = player.playerAccount.TryGetAccountCredentials(providerName);
        if (!credential) continue;
        if (create) credential->SetLinked(true);
        if (credential->IsLinked()) return &player;
    }
    if (!create) return nullptr;
    FakePlayerAuthData* player = SearchOrCreatePlayer(NewGuid(), true);
    player->Link(providerName);
    return player;
}

FakePlayerAuthData* FakePlayerDatabase::SearchPlayerByActiveToken(const social::OxbrinAccessToken& token) {
    for (FakePlayerAuthData& player : playersData) {
        const auto& issued = player.lastToken;
        if (issued && !issued->HasExpired() && issued->AccessToken() == token.AccessToken()) return &player;
    }
    return nullptr;
}

bool FakePlayerDatabase::IsNicknameAlreadyInUse(const std::string& nickname) const {
    return std::any_of(playersData.begin(), playersData.end(), [&](const FakePlayerAuthData& player) {
        return player.playerAccount.AccountInfo().Nickname == nickname;
    });
}

}  // namespace cloudsync
