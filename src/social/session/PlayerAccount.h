#pragma once

#include <vector>

#include "engine/base/Containers.h"
#include "platform/DateTime.h"
#include "social/cache/ICacheItem.h"

namespace social {

/// One way of signing in that an account knows. It is never both linked and unlinked by hand.
class AccountCredential {
public:
    AccountCredential(std::string accountProviderName, bool isLinked)
        : _accountProviderName(std::move(accountProviderName)), _isLinked(isLinked) {}

    static std::vector<AccountCredential> MapCredentials(const engine::OrderedMap<std::string, bool>& linkedByName);

    const std::string& AccountProviderName() const { return _accountProviderName; }
    bool IsLinked() const { return _isLinked; }
    void SetLinked(bool linked);
    /// The player took this provider off the account, so the automatic login leaves it alone.
    bool ManuallyUnlinked() const { return _manuallyUnlinked; }
    void SetManuallyUnlinked(bool unlinked);

    std::string ToString() const;

private:
    std::string _accountProviderName;
    bool _isLinked;
    bool _manuallyUnlinked = false;
};

/// What other players can see of an account.
struct PlayerAccountInfo {
    std::string Nickname;
};

/// The player's nickname, providers and creation date, kept on the device so that a restored session needs no call.
class PlayerAccount final : public ICacheItem {
public:
    static constexpr std::string_view kDefaultNickname = "Unnamed";

    /// Unnamed, without credentials, created now.
    PlayerAccount();

    const PlayerAccountInfo& AccountInfo() const { return _accountInfo; }
    /// An empty nickname becomes the default one.
    void CreateAccountInfo(std::string nickname);
    void OverrideAccountInfo(PlayerAccountInfo info) { _accountInfo = std::move(info); }

    /// In UTC; now, when the stored text is no date.
    platform::DateTime CreatedAt() const;
    void SetCreatedAt(platform::DateTime utc);

    const std::vector<AccountCredential>& Credentials() const { return _credentials; }
    int CredentialsCount() const { return engine::Count(_credentials); }
    int LinkedCredentialsCount() const;
    const AccountCredential* TryGetAccountCredentials(std::string_view providerName) const;
    AccountCredential* TryGetAccountCredentials(std::string_view providerName);
    bool IsLinkedTo(std::string_view providerName) const;

    /// Refused for a provider that is already there.
    void AddNewCredential(const AccountCredential& credential);
    /// Takes over the linked flag; refused for a provider that is not there.
    void UpdateCredential(const AccountCredential& credential);
    void MergeCredentials(const std::vector<AccountCredential>& credentials);
    /// Takes the other's info and credentials, and the earlier creation date.
    void Merge(const PlayerAccount& other);
    /// The backend does not know which providers were unlinked by hand, so its accounts inherit those marks.
    void KeepManualUnlinksOf(const PlayerAccount& earlier);

    std::string ToString() const;

    std::optional<std::string> SerializeAsset() const override;
    bool DeserializeAsset(std::string_view bytes) override;
    void UnloadAsset() override;

private:
    PlayerAccountInfo _accountInfo;
    std::vector<AccountCredential> _credentials;
    std::string _createdAt;  ///< "MM/dd/yyyy HH:mm:ss"
};

}  // namespace social
