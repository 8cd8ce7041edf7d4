#pragma once

#include "social/startup/SocialCoreOptions.h"

namespace social {

class ILoginService;
class IPlayerService;
class OxbrinClient;

/// What a finished start hands to its host. All three live as long as the engine.
struct SocialCoreInitializationToken {
    social::OxbrinClient* OxbrinClient = nullptr;
    IPlayerService* PlayerService = nullptr;
    ILoginService* LoginService = nullptr;
};

/// Brings the layer up, once: `Shared<SocialCoreInitializer>()`. Until then nothing connects. A start ends when the
/// stored session has been restored; a first sign-in follows by itself. One that throws may be tried again.
class SocialCoreInitializer {
public:
    /// Answers none when there are no options, or when the layer is already up or starting.
    using StartTask = Task<std::optional<SocialCoreInitializationToken>>;

    /// Takes the verbose flag from the environment's options, and starts nothing.
    static void RuntimeAutoSetup();

    StartTask InitializeSocialCoreAsync();
    /// `playerService`, which must live as long as the engine, takes the place of the backend's.
    StartTask InitializeSocialCoreAsync(SocialCoreOptions options, IPlayerService* playerService = nullptr);
    bool Initialized() const { return _initialized; }

private:
    bool _starting = false;
    bool _initialized = false;
};

}  // namespace social
