#include "social/session/PlayerAccount.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Shared.h"
#include "platform/Json.h"
#include "platform/WallClock.h"
#include "social/common/SocialLogger.h"
#include "social/common/Text.h"

namespace social {
namespace {

using platform::DateTime;
using platform::JsonSlot;
using platform::JsonValue;
using platform::WallClock;

constexpr std::string_view kTag = "PlayerAccount";

std::optional<DateTime> ParseMonthFirst(std::string_view text) {
    if (text.size() < 10 || text[2] != '/' || text[5] != '/') return DateTime::Parse(text);
    return DateTime::Parse(
        fmt::format("{}-{}-{}{}", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2), text.substr(10)));
}

void WriteCredential(JsonSlot slot, const AccountCredential& credential) {
    slot.MakeObject(3);
    slot.AddMember("accountProviderName").Set(credential.AccountProviderName());
    slot.AddMember("isLinked").Set(credential.IsLinked());
    slot.AddMember("manuallyUnlinked").Set(credential.ManuallyUnlinked());
}

AccountCredential ReadCredential(const JsonValue& object) {
    std::string providerName;
    bool isLinked = false;
    bool manuallyUnlinked = false;
    for (const auto& [name, value] : object.Members()) {
        if (name == "accountProviderName") providerName = value.AsText();
        if (name == "isLinked") isLinked = value.AsFlag();
        if (name == "manuallyUnlinked") manuallyUnlinked = value.AsFlag();
    }
    AccountCredential credential(providerName, isLinked);
    credential.SetManuallyUnlinked(manuallyUnlinked);
    return credential;
}

std::vector<AccountCredential> ReadCredentials(const JsonValue& list) {
    std::vector<AccountCredential> credentials;
    for (const JsonValue& item : list.Items()) credentials.push_back(ReadCredential(item));
    return credentials;
}

void ReadInfo(const JsonValue& object, PlayerAccountInfo& info) {
    for (const auto& [name, value] : object.Members()) {
        if (name == "nickname") info.Nickname = value.AsText();
    }
}

}  // namespace

std::vector<AccountCredential> AccountCredential::MapCredentials(
    const engine::OrderedMap<std::string, bool>& linkedByName) {
    std::vector<AccountCredential> credentials;
    for (const auto& [name, linked] : linkedByName) credentials.emplace_back(name, linked);
    return credentials;
}

void AccountCredential::SetLinked(bool linked) {
    _isLinked = linked;
    if (linked) _manuallyUnlinked = false;
}

void AccountCredential::SetManuallyUnlinked(bool unlinked) {
    _manuallyUnlinked = unlinked;
    if (unlinked) _isLinked = false;
}

std::string AccountCredential::ToString() const {
    return fmt::format("AccountCredential: {}, isLinked: {}, manuallyUnlinked: {}", _accountProviderName,
                       FlagText(_isLinked), FlagText(_manuallyUnlinked));
}

PlayerAccount::PlayerAccount() : _accountInfo{std::string(kDefaultNickname)} {
    SetCreatedAt(engine::Shared<WallClock>().UtcNow());
}

void PlayerAccount::CreateAccountInfo(std::string nickname) {
    if (nickname.empty()) {
        SocialLogger::Log(kTag, "Trying to create account info with an empty nickname!. Unnamed will be used instead");
        nickname = kDefaultNickname;
    }
    _accountInfo = {std::move(nickname)};
}

DateTime PlayerAccount::CreatedAt() const {
    return ParseMonthFirst(_createdAt).value_or(engine::Shared<WallClock>().UtcNow());
}

void PlayerAccount::SetCreatedAt(DateTime utc) {
    _createdAt = MonthFirstText(utc);
}

int PlayerAccount::LinkedCredentialsCount() const {
    return int(std::count_if(_credentials.begin(), _credentials.end(), std::mem_fn(&AccountCredential::IsLinked)));
}

const AccountCredential* PlayerAccount::TryGetAccountCredentials(std::string_view providerName) const {
    for (const AccountCredential& credential : _credentials) {
        if (credential.AccountProviderName() == providerName) return &credential;
    }
    return nullptr;
}

AccountCredential* PlayerAccount::TryGetAccountCredentials(std::string_view providerName) {
    return const_cast<AccountCredential*>(std::as_const(*this).TryGetAccountCredentials(providerName));
}

bool PlayerAccount::IsLinkedTo(std::string_view providerName) const {
    const AccountCredential* credential = TryGetAccountCredentials(providerName);
    return credential && credential->IsLinked();
}

void PlayerAccount::AddNewCredential(const AccountCredential& credential) {
    if (TryGetAccountCredentials(credential.AccountProviderName())) {
        SocialLogger::LogError(kTag, "Account credential already exists: " + credential.AccountProviderName());
        return;
    }
    _credentials.push_back(credential);
}

void PlayerAccount::UpdateCredential(const AccountCredential& credential) {
    AccountCredential* present = TryGetAccountCredentials(credential.AccountProviderName());
    if (!present) {
        SocialLogger::LogWarning(kTag, "Account credential not found: " + credential.AccountProviderName());
        return;
    }
    present->SetLinked(credential.IsLinked());
}

void PlayerAccount::MergeCredentials(const std::vector<AccountCredential>& credentials) {
    if (credentials.empty()) SocialLogger::LogWarning(kTag, "Trying to merge credentials with an empty list");
    for (const AccountCredential& credential : credentials) {
        if (TryGetAccountCredentials(credential.AccountProviderName())) {
            UpdateCredential(credential);
        } else {
            AddNewCredential(credential);
        }
    }
}

void PlayerAccount::Merge(const PlayerAccount& other) {
    _accountInfo = other._accountInfo;
    if (!other._credentials.empty()) MergeCredentials(other._credentials);
    SetCreatedAt(std::min(CreatedAt(), other.CreatedAt()));
}

void PlayerAccount::KeepManualUnlinksOf(const PlayerAccount& earlier) {
    for (const AccountCredential& marked : earlier._credentials) {
        if (!marked.ManuallyUnlinked()) continue;
        AccountCredential* present = TryGetAccountCredentials(marked.AccountProviderName());
        if (!present) {
            _credentials.push_back(marked);
        } else if (!present->IsLinked()) {
            present->SetManuallyUnlinked(true);
        }
    }
}

std::string PlayerAccount::ToString() const {
    const DateTime localCreation = CreatedAt() + engine::Shared<WallClock>().UtcOffset();
    return fmt::format("Nickname: {}, Created: {} Linked Accounts: {}", _accountInfo.Nickname,
                       MonthFirstText(localCreation), LinkedCredentialsCount());
}

std::optional<std::string> PlayerAccount::SerializeAsset() const {
    return JsonSlot::Write(platform::JsonLayout::Compact, [this](JsonSlot root) {
        root.MakeObject(3);
        JsonSlot info = root.AddMember("accountInfo");
        info.MakeObject(1);
        info.AddMember("nickname").Set(_accountInfo.Nickname);
        JsonSlot list = root.AddMember("credentials");
        list.MakeList(_credentials.size());
        for (const AccountCredential& credential : _credentials) WriteCredential(list.AddItem(), credential);
        root.AddMember("createdAt").Set(_createdAt);
    });
}

bool PlayerAccount::DeserializeAsset(std::string_view bytes) {
    try {
        for (const auto& [name, value] : JsonValue::Parse(bytes).Members()) {
            if (name == "accountInfo") ReadInfo(value, _accountInfo);
            if (name == "credentials") _credentials = ReadCredentials(value);
            if (name == "createdAt") _createdAt = value.AsText();
        }
        return true;
    } catch (const platform::JsonError& failure) {
        SocialLogger::LogWarning(kTag, fmt::format("The stored account is ignored: {}", failure.what()));
        return false;
    }
}

void PlayerAccount::UnloadAsset() {
    _accountInfo = {};
    _credentials.clear();
}

}  // namespace social
