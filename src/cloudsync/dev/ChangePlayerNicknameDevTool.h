#pragma once

#include "core/Game.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cloudsync {

/// The developer's panel for trying out nicknames. It starts hidden.
class ChangePlayerNicknameDevTool final : public Component {
public:
    struct Setup {
        Handle<Text> errorLabel;
        Handle<Text> nicknameLabel;
        Handle<Text> nicknameInputField;
        Handle<Button> changeNicknameButton;
        Handle<Button> closeButton;
    };

    explicit ChangePlayerNicknameDevTool(Setup setup) : _setup(std::move(setup)) {}

    void Open();
    void Close() { Object().SetActive(false); }
    void RefreshPlayerNickname();

private:
    void OnCreated() override;

    static Task<> Change(Handle<ChangePlayerNicknameDevTool> panel);

    Setup _setup;
};

}  // namespace cloudsync
