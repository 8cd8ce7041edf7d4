#pragma once

#include "social/cache/CacheSystem.h"
#include "social/session/OxbrinAccessToken.h"

namespace social {

struct AccessTokenSettings {
    static constexpr std::size_t kSaltBytes = 8;

    /// The same on every installation: a token file written with another salt restores nothing.
    std::string salt = "DustySpr";
};

/// The token file's bytes: a fresh IV, then AES-256-CBC under a key derived from the file's name. Failures are logged.
namespace AccessTokenEncryption {
std::optional<std::string> Encrypt(std::string_view plainText, std::string_view itemName, std::string_view salt);
std::optional<std::string> Decrypt(std::string_view itemName, std::string_view fileBytes, std::string_view salt);
}  // namespace AccessTokenEncryption

/// A session on its way to or from the token file.
class OxbrinAccessTokenCacheItem final : public ICacheItem {
public:
    explicit OxbrinAccessTokenCacheItem(std::string name, std::optional<OxbrinAccessToken> token = std::nullopt);

    const std::optional<OxbrinAccessToken>& Token() const { return _token; }

    std::optional<std::string> SerializeAsset() const override;
    bool DeserializeAsset(std::string_view bytes) override;
    void UnloadAsset() override { _token.reset(); }

private:
    std::string _accessTokenName;
    std::string _salt;
    std::optional<OxbrinAccessToken> _token;
};

/// Holds the current session and keeps it between runs in one encrypted file.
class AccessTokenManager {
public:
    AccessTokenManager(std::filesystem::path folder, std::string accessTokenName);

    const std::optional<OxbrinAccessToken>& AccessToken() const { return _accessToken; }

    /// Says whether a stored session became the current one.
    Task<bool> TryToLoadAndSetAsync();
    Task<> SetAccessTokenAsync(OxbrinAccessToken token, bool saveOnDisk);
    /// Drops the session and deletes its file.
    void Forget();

private:
    CacheSystem<OxbrinAccessTokenCacheItem> _cacheSystem;
    std::string _accessTokenName;
    std::optional<OxbrinAccessToken> _accessToken;
};

}  // namespace social
