#include "social/startup/SocialCoreInitializer.h"

#include "platform/Preferences.h"
#include "platform/ZelvoMorsk.h"
#include "social/common/AnalyticsProxy.h"
#include "social/common/SocialLogger.h"
#include "social/connectivity/ZelvoLoginConnectionStatusCheck.h"
#include "social/login/ZelvoLogin.h"
#include "social/service/OxbrinPlayerService.h"
#include "social/wire/OxbrinClient.h"

namespace social {
namespace {

using platform::Preferences;
using platform::ZelvoMorsk;

constexpr std::string_view kTag = "SocialCoreInitializer";

/// Makes the logged player's id the publisher-wide one, and puts the earlier one back on logout.
class PublisherPlayerId {
public:
    PublisherPlayerId() {
        Shared<ZelvoLogin>().LoggedIn.Subscribe(this, &PublisherPlayerId::OnLoggedIn);
        Shared<ZelvoLogin>().LoggedOut.Subscribe(this, &PublisherPlayerId::OnLoggedOut);
    }

private:
    static constexpr const char* kPreviousPlayerIdKey = "PREVIOUS_PLAYER_ID_KEY";

    void OnLoggedIn(LoginReason, const PlayerPtr& player) {
        const std::string current = Shared<ZelvoMorsk>().PlayerId();
        if (current != player->PlayerId() && current != _lastPlayerId) {
            Shared<Preferences>().SetString(kPreviousPlayerIdKey, current);
            Shared<Preferences>().Save();
        }
        _lastPlayerId = player->PlayerId();
        Shared<ZelvoMorsk>().SetPlayerId(player->PlayerId());
    }

    void OnLoggedOut() {
        const std::string previous = Shared<Preferences>().GetString(kPreviousPlayerIdKey);
        if (!previous.empty()) Shared<ZelvoMorsk>().SetPlayerId(previous);
    }

    std::string _lastPlayerId;
};

Task<SocialCoreInitializationToken> BringUp(SocialCoreOptions options, IPlayerService* playerService) {
    OxbrinClient& client = ProvideNew<OxbrinClient>();
    std::shared_ptr<IConnectionStatusCheck> connectionCheck = options.connectionStatusCheck;
    if (!playerService || !connectionCheck) client.GetOrCreateChannel(options.oxbrinEndPoint, options.caFile);
    if (!connectionCheck) connectionCheck = std::make_shared<ZelvoLoginConnectionStatusCheck>(client.Channel());
    SocialLogger::SetVerboseLogs(options.verboseLogs);

    ILoginService& loginService = Shared<ZelvoLoginServiceAdapter>();
    if (!playerService) {
        playerService = &ProvideNew<OxbrinPlayerService>(client.Channel(), loginService, options.realm,
                                                         options.oxbrinClientId, options.oxbrinGameSecret);
    }

    ZelvoLogin& login = Shared<ZelvoLogin>();
    if (options.authProvidersQueue) {
        const std::vector<IAuthProvider*> providers = options.authProvidersQueue->QueueProviders();
        for (IAuthProvider* provider : providers) co_await provider->InitializeAsync(CancellationToken());
        login.SetupProvidersForAutoLogin(options.authProvidersQueue);
    }
    co_await login.InitializeAsync(connectionCheck, options.EnvironmentKey(), *playerService,
                                   &Shared<SocialCoreAnalyticsAdapter>(), options.loginOnInitialization);
    co_return SocialCoreInitializationToken{&client, playerService, &loginService};
}

}  // namespace

void SocialCoreInitializer::RuntimeAutoSetup() {
    if (const auto options = SocialCoreOptions::CreateOptionsFromEnvironment()) {
        SocialLogger::SetVerboseLogs(options->verboseLogs);
    }
}

SocialCoreInitializer::StartTask SocialCoreInitializer::InitializeSocialCoreAsync() {
    const std::optional<SocialCoreOptions> options = SocialCoreOptions::CreateOptionsFromEnvironment();
    if (!options) {
        SocialLogger::LogError(kTag, "Could not initialize Social Core because we couldn't get the options.");
        co_return std::nullopt;
    }
    co_return co_await InitializeSocialCoreAsync(*options);
}

SocialCoreInitializer::StartTask SocialCoreInitializer::InitializeSocialCoreAsync(SocialCoreOptions options,
                                                                                  IPlayerService* playerService) {
    if (_initialized || _starting) {
        SocialLogger::Log(kTag, "Skipping initialization because Social Core is already initialized.");
        co_return std::nullopt;
    }
    _starting = true;
    try {
        const SocialCoreInitializationToken token = co_await BringUp(options, playerService);
        _initialized = true;
        ProvideNew<PublisherPlayerId>();
        co_return token;
    } catch (...) {
        _starting = false;
        throw;
    }
}

}  // namespace social
