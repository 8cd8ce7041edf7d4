/*
 * Wires developer buttons to the login as a whole and to single providers. The panel checks the
 * provider queue, connects its own buttons and creates a row for each available provider. A row
 * connects its buttons to free coroutines of one shared signature and starts them detached, so no
 * result comes back to it. Instead it reads the provider's and player's state each frame and shows
 * the buttons that fit. `Initialize` must run before a row shows anything.
 */
#include "cloudsync/dev/UIAuthProvidersDevTool.h"

#include <fmt/format.h>

#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/common/SocialLogger.h"
#include "social/common/Text.h"
#include "social/connectivity/ConnectivityChecker.h"
#include "social/login/ZelvoLogin.h"
#include "social/login/ZelvoLoginHeartbeat.h"

namespace cloudsync {
namespace {

using namespace social;

ZelvoLogin& Login() {
    return Shared<ZelvoLogin>();
}

// Callers must still test the result: the warning names the provider, but the pointer comes back
// empty.
PlayerPtr PlayerOrWarning(const IAuthProvider& provider) {
    const PlayerPtr player = Login().LoggedPlayer();
    if (!player) SocialLogger::LogWarning("AuthProviderDebugger-" + provider.GetProviderName(), "Player is not logged");
    return player;
}

// The steps of a row. They may outlast it, so they are not its methods.

Task<> LoginInProvider(IAuthProvider& provider, IPlayerService&) {
    co_await provider.LoginInProviderAsync(LoginSource::ManuallyTriggered, CancellationToken());
}

Task<> LogoutFromProvider(IAuthProvider& provider, IPlayerService&) {
    co_await provider.LogoutFromProviderAsync(CancellationToken());
}

Task<> LoginInOxbrin(IAuthProvider& provider, IPlayerService& service) {
    const auto response = co_await provider.LoginInOxbrinAsync(service, true, CancellationToken());
    // The response itself may be none, so it is tested before `Success()` is asked.
    if (response && !response->Success()) response->LogErrors();
}

// Needs a logged-in player, since the request carries that player's access token. Without one it
// ends after the warning and sends nothing.
Task<> Link(IAuthProvider& provider, IPlayerService& service) {
    const PlayerPtr player = PlayerOrWarning(provider);
    if (!player) co_return;
    const auto response = co_await provider.LinkToOxbrinAsync(service, player->AccessToken(), CancellationToken());
    if (!response.Success()) response.LogErrors();
}

// Goes straight to the provider and the service, past `ZelvoLogin`. `UnlinkThroughLogin` is the
// step that involves the login.
Task<> UnlinkAtBackend(IAuthProvider& provider, IPlayerService& service) {
    const PlayerPtr player = PlayerOrWarning(provider);
    if (!player) co_return;
    const auto response = co_await provider.UnlinkFromOxbrinAsync(service, player->AccessToken(), CancellationToken());
    if (!response.Success()) response.LogErrors();
}

Task<> UnlinkThroughLogin(IAuthProvider& provider, IPlayerService&) {
    if (PlayerOrWarning(provider)) co_await Login().UnlinkProviderAsync(provider);
}

Task<> LoginOrLink(IAuthProvider& provider, IPlayerService&) {
    co_await Login().LoginWithProviderAsync(provider, LoginReason::NewLogin);
}

// A click handler cannot await, so the task is detached and its outcome is not used here.
void LoginWithQueue() {
    Shared<Tasks>().Detach(Login().TriggerAutoLoginAsync(LoginReason::NewLogin));
}

// Differs from the plain logout button, which calls `Logout` alone, by the extra call to the
// heartbeat.
void ResetLogin() {
    Login().Logout();
    ZelvoLoginHeartbeat::UserLoggedOut(true);
}

// The login may have no checker, in which case the click does nothing.
void CheckConnectivity() {
    if (auto* checker = Login().ConnectivityChecker()) Shared<Tasks>().Detach(checker->GetConnectivityStatus());
}

}  // namespace

void UIAuthProviderDebugger::Initialize(IPlayerService& playerService, IAuthProvider& authProvider) {
    _authProvider = &authProvider;
    _setup.providerNameText->SetText(authProvider.GetProviderName());

    // The handler outlives this call. It copies `step`, and since the other two are references
    // already, it binds to the service and provider themselves and not to locals.
    const auto wire = [&](const Handle<Button>& button, Task<> (*step)(IAuthProvider&, IPlayerService&)) {
        button->OnClick.Subscribe(
            this, [step, &authProvider, &playerService] { Shared<Tasks>().Detach(step(authProvider, playerService)); });
    };
    wire(_setup.loginInProviderButton, LoginInProvider);
    wire(_setup.logoutButton, LogoutFromProvider);
    wire(_setup.loginInOxbrinButton, LoginInOxbrin);
    wire(_setup.linkButton, Link);
    wire(_setup.unlinkProviderButton, UnlinkAtBackend);
    wire(_setup.socialUnlinkButton, UnlinkThroughLogin);
    wire(_setup.socialLoginFlowButton, LoginOrLink);
}

void UIAuthProviderDebugger::OnFrame() {
    // Frames may come before `Initialize` has set the provider, and there is nothing to show until
    // then.
    if (!_authProvider) return;
    const PlayerPtr player = Login().LoggedPlayer();
    // Null both when nobody is logged in and when the player holds no credential for this
    // provider, so each use below tests it first.
    const AccountCredential* credential = player ? player->CredentialOf(_authProvider->GetProviderName()) : nullptr;
    const bool inProvider = _authProvider->IsLoggedInProvider();
    const bool logged = player != nullptr;
    const bool linked = credential && credential->IsLinked();
    _setup.statusText->SetText(
        fmt::format("Logged in provider: {} | Logged in Oxbrin: {}\nProvider linked: {} | Manually Unlink: {}",
                    FlagText(inProvider), FlagText(logged), FlagText(linked),
                    FlagText(credential && credential->ManuallyUnlinked())));

    // For a player logged in at both the provider and Oxbrin but not yet linked, this shows
    // logout, link and the login flow, and hides the other four. The login flow button goes away
    // once the provider is both logged in and linked.
    _setup.loginInProviderButton->Object().SetActive(!inProvider);
    _setup.logoutButton->Object().SetActive(inProvider);
    _setup.loginInOxbrinButton->Object().SetActive(!logged);
    _setup.linkButton->Object().SetActive(logged && !linked);
    _setup.unlinkProviderButton->Object().SetActive(linked);
    _setup.socialUnlinkButton->Object().SetActive(linked);
    _setup.socialLoginFlowButton->Object().SetActive(!inProvider || !linked);
}

void UIAuthProvidersDevTool::Initialize(IPlayerService& playerService,
                                        const std::shared_ptr<AuthProvidersQueue>& queue) {
    // A null or empty queue leaves all buttons unwired and creates no rows.
    if (!queue || queue->QueueProviderAssets().empty()) {
        return SocialLogger::LogError("AuthProvidersDevTool",
                                      "Providers Queue is null or empty! Cannot initialize Providers DevTools.");
    }
    _setup.loginQueueButton->OnClick.Subscribe(this, LoginWithQueue);
    _setup.logoutButton->OnClick.Subscribe(this, [] { Login().Logout(); });
    _setup.resetButton->OnClick.Subscribe(this, ResetLogin);
    _setup.checkConnectivityButton->OnClick.Subscribe(this, CheckConnectivity);

    for (IAuthProvider* provider : queue->QueueProviders()) {
        // Availability is asked once, here. A provider that becomes available later gets no row
        // from this call.
        if (!provider->IsAvailable()) continue;
        GameObject& row = Instantiate(_setup.providerDebuggerTemplate, _setup.providersContainer.Get());
        // The template must carry a `UIAuthProviderDebugger`, as the row is set up through it.
        row.Get<UIAuthProviderDebugger>().Initialize(playerService, *provider);
    }
}

}  // namespace cloudsync
