#include "social/startup/BackendFile.h"

#include <fmt/format.h>

#include "engine/tasks/Tasks.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/OfflineAnalytics.h"
#include "platform/network/HttpsClient.h"
#include "social/common/SocialLogger.h"
#include "social/providers/AuthProviderDeviceId.h"
#include "social/providers/AuthProviderGooglePlayGames.h"
#include "social/session/AccessTokenManager.h"

namespace social {
namespace {

namespace fs = std::filesystem;
using platform::JsonError;
using platform::JsonValue;

struct BackendFile {
    SocialCoreSettings settings;
    AccessTokenSettings tokens;
    std::string clientId;
    std::string gameSecret;
};

void ReadMember(const std::string& name, const JsonValue& value, const fs::path& folder, BackendFile& backend) {
    if (name == "endpoint") {
        backend.settings.endpoint = value.AsText();
    } else if (name == "client_id") {
        backend.clientId = value.AsText();
    } else if (name == "game_secret") {
        backend.gameSecret = value.AsText();
    } else if (name == "realm") {
        backend.settings.realm = value.AsText();
    } else if (name == "verbose") {
        backend.settings.verboseLogs = value.AsFlag();
    } else if (name == "ca_file") {
        backend.settings.caFile = folder / value.AsText();
    } else if (name == "token_salt") {
        backend.tokens.salt = value.AsText();
    } else {
        throw JsonError("no such setting");
    }
}

void Check(const BackendFile& backend) {
    const auto require = [](bool holds, const char* problem) {
        if (!holds) throw JsonError(problem);
    };
    const fs::path& caFile = backend.settings.caFile;
    require(platform::HttpsClient::IsHttpsUrl(backend.settings.endpoint), "endpoint: expected an https address");
    require(!backend.clientId.empty(), "client_id: missing");
    require(!backend.gameSecret.empty(), "game_secret: missing");
    require(caFile.empty() || fs::is_regular_file(caFile), "ca_file: no such file");
    require(backend.tokens.salt.size() == AccessTokenSettings::kSaltBytes, "token_salt: expected 8 bytes");
}

BackendFile Parse(std::string_view text, const fs::path& folder) {
    BackendFile backend;
    for (const auto& [name, value] : JsonValue::Parse(text).Members()) {
        try {
            ReadMember(name, value, folder, backend);
        } catch (const JsonError& error) {
            throw JsonError(fmt::format("{}: {}", name, error.what()));
        }
    }
    Check(backend);
    return backend;
}

BackendFile Read(const fs::path& file) {
    try {
        return Parse(platform::ReadFile(file), fs::absolute(file).parent_path());
    } catch (const JsonError& error) {
        const std::string line = error.line > 0 ? fmt::format(":{}", error.line) : "";
        throw platform::PlatformError(fmt::format("{}{}: {}", file.string(), line, error.what()));
    }
}

SocialCoreInitializer::StartTask StartOrLog() {
    try {
        co_return co_await Shared<SocialCoreInitializer>().InitializeSocialCoreAsync();
    } catch (const std::exception& failure) {
        SocialLogger::LogError("SocialCoreInitializer", fmt::format("Social Core did not start: {}", failure.what()));
        co_return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<AuthProvidersQueue> DesktopProvidersQueue() {
    return std::make_shared<AuthProvidersQueue>(AuthProvidersQueue::Assets{
        std::make_shared<AuthProviderDeviceIdAsset>(), std::make_shared<AuthProviderGooglePlayGamesAsset>()});
}

void ConfigureBackend(const fs::path& file) {
    BackendFile backend = Read(file);
    backend.settings.authProvidesQueue = DesktopProvidersQueue();
    Shared<SocialCoreSettings>() = backend.settings;
    Shared<AccessTokenSettings>() = backend.tokens;

    auto& publisher = platform::Installed<platform::OfflinePublisher>();
    publisher.SetManifestValue(SocialCoreOptions::kClientIdSection, SocialCoreOptions::kClientIdKey, backend.clientId);
    publisher.SetManifestValue(SocialCoreConstants::kPackageName, SocialCoreOptions::kOxbrinGameSecretKey,
                               backend.gameSecret);
    SocialCoreInitializer::RuntimeAutoSetup();
}

engine::Future<std::optional<SocialCoreInitializationToken>> StartBackend(const fs::path& file) {
    ConfigureBackend(file);
    return Shared<engine::Tasks>().Start(StartOrLog());
}

}  // namespace social
