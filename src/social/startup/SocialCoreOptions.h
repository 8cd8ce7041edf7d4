#pragma once

#include <filesystem>

#include "social/Social.h"

namespace social {

class AuthProvidersQueue;
class IConnectionStatusCheck;

namespace SocialCoreConstants {
inline constexpr const char* kPackageName = "zid.uradaverez.orover.irer";
inline constexpr const char* kLiveRealm = "live";
inline constexpr const char* kDevRealm = "dev";
}  // namespace SocialCoreConstants

/// What a host that starts the layer provides as a shared asset. No address is built in.
struct SocialCoreSettings {
    std::string endpoint;
    std::filesystem::path caFile;  ///< Replaces the system's trusted authorities, unless it is empty.
    std::string realm = SocialCoreConstants::kDevRealm;
    bool verboseLogs = false;
    bool loginOnInitialization = true;
    std::shared_ptr<AuthProvidersQueue> authProvidesQueue;
};

/// Everything that the layer starts from.
struct SocialCoreOptions {
    /// Where the app's manifest keeps the game's credentials; the secret's section is the package name.
    static constexpr const char* kClientIdSection = "manifest";
    static constexpr const char* kClientIdKey = "token";
    static constexpr const char* kOxbrinGameSecretKey = "s_oxbrin_game_secret";

    /// From the settings asset, if there is one, and the manifest. None, with a warning, without credentials.
    static std::optional<SocialCoreOptions> CreateOptionsFromEnvironment();

    /// Keeps the files of different games and realms apart.
    std::string EnvironmentKey() const { return oxbrinClientId + "_" + realm; }

    std::string oxbrinEndPoint;
    std::filesystem::path caFile;
    std::string oxbrinClientId;
    std::string oxbrinGameSecret;
    std::string realm = SocialCoreConstants::kLiveRealm;
    bool verboseLogs = false;
    bool loginOnInitialization = true;
    std::shared_ptr<AuthProvidersQueue> authProvidersQueue;
    /// Takes the place of pinging the backend. With a player service of the host's own, no endpoint is needed then.
    std::shared_ptr<IConnectionStatusCheck> connectionStatusCheck;
};

}  // namespace social
