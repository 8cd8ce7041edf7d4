#pragma once

#include "core/Game.h"
#include "engine/tasks/Future.h"
#include "social/startup/SocialCoreInitializer.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cloudsync {

class ChangePlayerNicknameDevTool;
class UIAuthProvidersDevTool;

/// The developer's view of the social layer: who is logged in, where, and until when. It never shows a token.
class SocialCoreDevTool final : public Component {
public:
    using StartUp = Future<std::optional<social::SocialCoreInitializationToken>>;

    struct Setup {
        std::optional<social::SocialCoreOptions> devToolOptions;  ///< What the host started the layer with.
        StartUp startUp;
        Handle<GameObject> view;
        Handle<UIAuthProvidersDevTool> authProvidersDevTool;  ///< May be none.
        Handle<ChangePlayerNicknameDevTool> changePlayerNicknameDevTool;
        Handle<Button> closeButton;
        Handle<Button> changeNicknameButton;
        Handle<Text> environmentLabel;
        Handle<Text> playerInfo;
        Handle<Text> loggedInfo;
    };

    explicit SocialCoreDevTool(Setup setup) : _setup(std::move(setup)) {}

    void Open();
    void ChangeNickname();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine Initialize();
    void ShowPlayerId(const std::string& id);

    Setup _setup;
};

}  // namespace cloudsync
