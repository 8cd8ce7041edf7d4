#include "cloudsync/dev/ChangePlayerNicknameDevTool.h"

#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "social/login/ZelvoLogin.h"

namespace cloudsync {
namespace {

using social::SetNicknameResult;

std::string ErrorText(SetNicknameResult result) {
    switch (result) {
        case SetNicknameResult::Success: return "";
        case SetNicknameResult::NicknameAlreadyInUse: return "Requested nickname is already in use.";
        case SetNicknameResult::EmptyOrNullNickname: return "Nickname cannot be empty or null.";
        case SetNicknameResult::NetworkError: return "Error doing the request.";
        case SetNicknameResult::PlayerNotLogged: return "You need to be logged in in order to change the nickname.";
        default: return "Unknown error when changing the nickname";
    }
}

}  // namespace

void ChangePlayerNicknameDevTool::Open() {
    Object().SetActive(true);
    _setup.errorLabel->SetText("");
    RefreshPlayerNickname();
    _setup.changeNicknameButton->SetInteractable(true);
}

void ChangePlayerNicknameDevTool::RefreshPlayerNickname() {
    const social::PlayerPtr player = Shared<social::ZelvoLogin>().LoggedPlayer();
    _setup.nicknameLabel->SetText(player && player->Account() ? player->Account()->AccountInfo().Nickname : "");
    if (!player) _setup.errorLabel->SetText("You are not logged in.");
}

void ChangePlayerNicknameDevTool::OnCreated() {
    _setup.changeNicknameButton->OnClick.Subscribe(this, [this] { Shared<Tasks>().Detach(Change(this)); });
    _setup.closeButton->OnClick.Subscribe(this, &ChangePlayerNicknameDevTool::Close);
}

Task<> ChangePlayerNicknameDevTool::Change(Handle<ChangePlayerNicknameDevTool> panel) {
    const Setup parts = panel->_setup;
    const std::string nickname = parts.nicknameInputField->String();
    parts.changeNicknameButton->SetInteractable(false);
    const SetNicknameResult result = co_await Shared<social::ZelvoLogin>().SetNewUniqueNickname(nickname);
    if (!panel) co_return;

    parts.changeNicknameButton->SetInteractable(true);
    parts.errorLabel->SetText(ErrorText(result));
    if (result == SetNicknameResult::Success) panel->RefreshPlayerNickname();
}

}  // namespace cloudsync
