#pragma once

#include "core/Game.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace social {
class AuthProvidersQueue;
class IAuthProvider;
class IPlayerService;
}  // namespace social

namespace cloudsync {

/// One provider's row: where it stands, and a button for each step that is possible from there.
class UIAuthProviderDebugger final : public Component {
public:
    struct Setup {
        Handle<Text> providerNameText;
        Handle<Text> statusText;
        Handle<Button> loginInProviderButton;
        Handle<Button> logoutButton;
        Handle<Button> linkButton;
        Handle<Button> socialUnlinkButton;    ///< Through the login, which remembers it.
        Handle<Button> unlinkProviderButton;  ///< At the backend only.
        Handle<Button> loginInOxbrinButton;   ///< The session is not kept.
        Handle<Button> socialLoginFlowButton;
    };

    explicit UIAuthProviderDebugger(Setup setup) : _setup(std::move(setup)) {}

    /// Both must live as long as the engine.
    void Initialize(social::IPlayerService& playerService, social::IAuthProvider& authProvider);

private:
    void OnFrame() override;

    Setup _setup;
    social::IAuthProvider* _authProvider = nullptr;
};

/// The developer's controls for the login as a whole, over a row for each provider that is available here.
class UIAuthProvidersDevTool final : public Component {
public:
    struct Setup {
        Handle<GameObject> providersContainer;
        Handle<Button> loginQueueButton;
        Handle<Button> logoutButton;
        Handle<Button> checkConnectivityButton;
        Handle<Button> resetButton;  ///< Logs out, but lets the next start log in by itself again.
        Prefab providerDebuggerTemplate;
    };

    explicit UIAuthProvidersDevTool(Setup setup) : _setup(std::move(setup)) {}

    void Initialize(social::IPlayerService& playerService, const std::shared_ptr<social::AuthProvidersQueue>& queue);

private:
    Setup _setup;
};

}  // namespace cloudsync
