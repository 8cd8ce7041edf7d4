/*
 * Shows the state of the login on a developer panel. The first frame writes the starting texts and
 * starts a routine that waits for the social layer, subscribes to login and logout, and then sets
 * up the provider controls. The player ID label follows those events, while the status line is
 * read afresh on each frame in which the view is active.
 */
#include "cloudsync/dev/SocialCoreDevTool.h"

#include <fmt/format.h>

#include "cloudsync/dev/ChangePlayerNicknameDevTool.h"
#include "cloudsync/dev/UIAuthProvidersDevTool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/WallClock.h"
#include "social/common/SocialLogger.h"
#include "social/common/Text.h"
#include "social/login/ZelvoLogin.h"

namespace cloudsync {
namespace {

using social::ZelvoLogin;

void Warn(std::string_view message) {
    social::SocialLogger::LogWarning("DevTool-ZelvoLogin", message);
}

// Shifts the time by the device's offset before formatting, so the date can change too: 23:30 UTC
// at +2 hours reads 01:30 on the next day.
std::string LocalText(platform::DateTime utc) {
    return social::MonthFirstText(utc + Shared<platform::WallClock>().UtcOffset());
}

}  // namespace

void SocialCoreDevTool::Open() {
    _setup.view->SetActive(true);
}

void SocialCoreDevTool::ChangeNickname() {
    _setup.changePlayerNicknameDevTool->Open();
}

void SocialCoreDevTool::OnCreated() {
    _setup.closeButton->OnClick.Subscribe(this, [this] { _setup.view->SetActive(false); });
    _setup.changeNicknameButton->OnClick.Subscribe(this, &SocialCoreDevTool::ChangeNickname);
}

// Without options it stops after the warnings and `Initialize` does not run. That routine relies
// on this, as it reads the options without checking them again.
void SocialCoreDevTool::OnFirstFrame() {
    ShowPlayerId("None");
    if (!_setup.devToolOptions) {
        Warn("DevToolOptions is missing. Cannot update environment status!");
        return Warn("DevToolOptions is missing. Cannot initialize login!");
    }
    _setup.environmentLabel->SetText("Environment: PROD:" + _setup.devToolOptions->realm);
    StartRoutine(Initialize());
}

void SocialCoreDevTool::OnFrame() {
    if (!_setup.view->IsActive()) return;
    const social::PlayerPtr player = Shared<ZelvoLogin>().LoggedPlayer();
    // Player and account are tested separately, because a logged-in player may have no account to
    // show.
    const std::string expiry = player ? LocalText(player->AccessToken().ExpirationDateUtc()) : "None";
    const std::string account = player && player->Account() ? player->Account()->ToString() : "None";
    _setup.loggedInfo->SetText(
        fmt::format("Logged: {} Valid until: {} Account: {}", social::FlagText(player != nullptr), expiry, account));
}

Routine SocialCoreDevTool::Initialize() {
    co_await Until([this] { return _setup.startUp.IsDone(); });
    // The result is read after the wait, and may still be none when start-up has ended without
    // success.
    const auto token = _setup.startUp.Result();
    if (!token) {
        Warn("The social layer did not start.");
        co_return;
    }

    ZelvoLogin& login = Shared<ZelvoLogin>();
    login.LoggedIn.Subscribe(
        this, [this](social::LoginReason, const social::PlayerPtr& player) { ShowPlayerId(player->PlayerId()); });
    login.LoggedOut.Subscribe(this, [this] { ShowPlayerId("None"); });
    // The events are subscribed before this exit, so the player ID label works without the
    // provider panel.
    if (!_setup.authProvidersDevTool) co_return;
    _setup.authProvidersDevTool->Initialize(*token->PlayerService, _setup.devToolOptions->authProvidersQueue);
}

void SocialCoreDevTool::ShowPlayerId(const std::string& id) {
    _setup.playerInfo->SetText("Oxbrin Player ID: " + id);
}

}  // namespace cloudsync
