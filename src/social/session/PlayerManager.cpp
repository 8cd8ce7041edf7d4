#include "social/session/PlayerManager.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/DataFolder.h"
#include "social/common/SocialLogger.h"

namespace social {
namespace {

std::string Escaped(std::string_view name) {
    std::string escaped;
    for (const unsigned char letter : name) {
        const bool isPlain = std::isalnum(letter) || letter == '_' || letter == '-';
        escaped += isPlain ? std::string(1, char(letter)) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

}  // namespace

PlayerManager::PlayerManager(std::string environmentKey)
    : _environmentKey(std::move(environmentKey)),
      _playerAccountCache({.folder = Shared<platform::DataFolder>().Path() / "PlayerAccount", .extension = ".json"}) {}

Task<PlayerPtr> PlayerManager::SetupPlayerAsync(OxbrinAccessToken token, std::optional<PlayerAccount> account) {
    const std::string playerId = token.Payload().playerId;
    const int logouts = _logouts;
    const std::optional<PlayerAccount> known = co_await KnownAccount(playerId);
    if (logouts != _logouts) co_return nullptr;

    if (!_player) _player = std::make_shared<ZelvoPlayer>(token);
    _player->UpdateAccessToken(token);
    if (!account) {
        _player->SetAccount(known.value_or(PlayerAccount()));
        co_return _player;
    }
    if (known) account->KeepManualUnlinksOf(*known);
    _player->SetAccount(*account);
    co_await SavePlayerAccountAsync(playerId, *account);
    if (logouts != _logouts) co_return nullptr;
    co_return _player;
}

Task<> PlayerManager::LinkPlayerWithProvider(std::string providerName) {
    if (!_player) co_return;
    _player->Account()->MergeCredentials({AccountCredential(providerName, true)});
    co_await SavePlayerAccountAsync(_player->PlayerId(), *_player->Account());
}

void PlayerManager::Forget() {
    ++_logouts;
    if (const PlayerPtr player = std::exchange(_player, nullptr)) {
        _playerAccountCache.Delete(GetPlayerAccountName(player->PlayerId()));
    }
}

Task<std::optional<PlayerAccount>> PlayerManager::TryLoadPlayerAccount(std::string playerId) {
    const std::string name = GetPlayerAccountName(playerId);
    try {
        const bool isOnDisk = co_await _playerAccountCache.IsOnDisk(name);
        if (isOnDisk) co_return co_await _playerAccountCache.Load(name);
    } catch (const std::exception& failure) {
        SocialLogger::LogWarning("PlayerManager", fmt::format("The stored account is ignored: {}", failure.what()));
    }
    co_return std::nullopt;
}

Task<> PlayerManager::SavePlayerAccountAsync(std::string playerId, PlayerAccount account) {
    co_await _playerAccountCache.Cache(account, GetPlayerAccountName(playerId), true);
}

std::string PlayerManager::GetPlayerAccountName(std::string_view playerId) const {
    return Escaped(fmt::format("PlayerAccount_{}_{}", _environmentKey, playerId));
}

Task<std::optional<PlayerAccount>> PlayerManager::KnownAccount(std::string playerId) {
    if (_player && _player->PlayerId() == playerId) co_return *_player->Account();
    co_return co_await TryLoadPlayerAccount(playerId);
}

}  // namespace social
