#include "social/session/AccessTokenManager.h"

#include <fmt/format.h>

#include "platform/crypto/Ciphers.h"
#include "social/common/SocialLogger.h"

namespace social {

namespace AccessTokenEncryption {
namespace {

using platform::kAesBlockBytes;

constexpr std::string_view kTag = "AccessTokenEncryption";
constexpr int kKeyIterations = 300;

std::string CreateKey(std::string_view password, std::string_view salt) {
    return platform::Pbkdf2HmacSha1(password, salt, kKeyIterations, platform::kAes256KeyBytes);
}

}  // namespace

std::optional<std::string> Encrypt(std::string_view plainText, std::string_view itemName, std::string_view salt) {
    try {
        if (plainText.empty()) throw std::invalid_argument("The text is empty");
        const std::string iv = platform::SecureRandomBytes(kAesBlockBytes);
        return iv + platform::EncryptAes256Cbc(plainText, CreateKey(itemName, salt), iv);
    } catch (const std::exception& failure) {
        SocialLogger::LogError(kTag, fmt::format("The access token could not be encrypted: {}", failure.what()));
        return std::nullopt;
    }
}

std::optional<std::string> Decrypt(std::string_view itemName, std::string_view fileBytes, std::string_view salt) {
    try {
        if (fileBytes.size() <= kAesBlockBytes) throw std::invalid_argument("The file is too short");
        return platform::DecryptAes256Cbc(fileBytes.substr(kAesBlockBytes), CreateKey(itemName, salt),
                                          fileBytes.substr(0, kAesBlockBytes));
    } catch (const std::exception& failure) {
        SocialLogger::LogError(kTag, fmt::format("The stored access token could not be decrypted: {}", failure.what()));
        return std::nullopt;
    }
}

}  // namespace AccessTokenEncryption

namespace {

/// Cuts the first of the stored texts off the front of `text`.
std::string TakePiece(std::string_view& text) {
    const std::string_view piece = text.substr(0, text.find(OxbrinAccessToken::kTokensSeparator));
    text.remove_prefix(std::min(text.size(), piece.size() + OxbrinAccessToken::kTokensSeparator.size()));
    return std::string(piece);
}

}  // namespace

OxbrinAccessTokenCacheItem::OxbrinAccessTokenCacheItem(std::string name, std::optional<OxbrinAccessToken> token)
    : _accessTokenName(std::move(name)), _salt(Shared<AccessTokenSettings>().salt), _token(std::move(token)) {}

std::optional<std::string> OxbrinAccessTokenCacheItem::SerializeAsset() const {
    return AccessTokenEncryption::Encrypt(_token.value().Serialize(), _accessTokenName, _salt);
}

bool OxbrinAccessTokenCacheItem::DeserializeAsset(std::string_view bytes) {
    const std::optional<std::string> text = AccessTokenEncryption::Decrypt(_accessTokenName, bytes, _salt);
    if (!text) return false;

    std::string_view rest = *text;
    const std::string access = TakePiece(rest);
    const std::string refresh = TakePiece(rest);
    OxbrinAccessToken token;
    if (!token.TryToDeserializeAndOverwrite(access, refresh)) {
        SocialLogger::LogError("OxbrinAccessTokenCacheItem",
                               "An access token was found in the file system but we failed to decode it");
        return false;
    }
    _token = std::move(token);
    return true;
}

AccessTokenManager::AccessTokenManager(std::filesystem::path folder, std::string accessTokenName)
    : _cacheSystem({.folder = std::move(folder), .extension = ".access_token"}),
      _accessTokenName(std::move(accessTokenName)) {}

Task<bool> AccessTokenManager::TryToLoadAndSetAsync() {
    const OxbrinAccessTokenCacheItem blank(_accessTokenName);
    const auto item = co_await _cacheSystem.Load(blank, _accessTokenName);
    if (!item) co_return false;
    co_await SetAccessTokenAsync(*item->Token(), false);
    co_return true;
}

Task<> AccessTokenManager::SetAccessTokenAsync(OxbrinAccessToken token, bool saveOnDisk) {
    _accessToken = token;
    SocialLogger::Log("AccessTokenManager", token.ToString());
    if (!saveOnDisk) co_return;
    const OxbrinAccessTokenCacheItem item(_accessTokenName, token);
    co_await _cacheSystem.Cache(item, _accessTokenName, true);
}

void AccessTokenManager::Forget() {
    _accessToken.reset();
    _cacheSystem.Delete(_accessTokenName);
}

}  // namespace social
