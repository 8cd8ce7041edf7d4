/*
 * Gathers the options that the layer starts from: first the shared settings asset or the defaults,
 * then the credentials in the app's manifest. A missing credential is logged and ends in nullopt,
 * so a caller that gets a value has both a client id and a game secret.
 */
#include "social/startup/SocialCoreOptions.h"

#include <fmt/format.h>

#include "platform/Application.h"
#include "platform/ZelvoMorsk.h"
#include "social/common/SocialLogger.h"

namespace social {
namespace {

bool Refuse(std::string_view warning) {
    SocialLogger::LogWarning("SocialCoreOptions", warning);
    return false;
}

// The id is stored before the secret is looked up, so on false the options may be half filled; the
// caller drops them.
bool GetFieldsFromManifest(SocialCoreOptions& options) {
    const platform::ZelvoMorsk& publisher = Shared<platform::ZelvoMorsk>();
    options.oxbrinClientId = publisher.ManifestValue(options.kClientIdSection, options.kClientIdKey).value_or("");
    if (options.oxbrinClientId.empty()) return Refuse("Oxbrin Client Id is null or empty, Zelvo Login won't work.");

    const std::string_view key = options.kOxbrinGameSecretKey;
    const std::optional<std::string> secret = publisher.ManifestValue(SocialCoreConstants::kPackageName, key);
    if (!secret) return Refuse(fmt::format("Can't find the key:{} in the manifest.", key));
    if (secret->empty()) return Refuse(fmt::format("The value for the key:{} is null or empty in the manifest.", key));
    options.oxbrinGameSecret = *secret;
    return true;
}

}  // namespace

std::optional<SocialCoreOptions> SocialCoreOptions::CreateOptionsFromEnvironment() {
    SocialCoreOptions options{.verboseLogs = Shared<platform::Application>().isDebugBuild};
    if (const SocialCoreSettings* settings = engine::FindShared<SocialCoreSettings>()) {
        // The assignment replaces the whole struct, the debug build's verboseLogs included, so the
        // credentials have to be read after it. Without the asset the realm stays live; the
        // asset's own default is dev.
        options = {.oxbrinEndPoint = settings->endpoint,
                   .caFile = settings->caFile,
                   .realm = settings->realm,
                   .verboseLogs = settings->verboseLogs,
                   .loginOnInitialization = settings->loginOnInitialization,
                   .authProvidersQueue = settings->authProvidesQueue};
    }
    if (!GetFieldsFromManifest(options)) return std::nullopt;
    return options;
}

}  // namespace social
