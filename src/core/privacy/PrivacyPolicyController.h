#pragma once

#include "core/Game.h"

namespace engine {
class Button;
}

namespace core {

/// The privacy and terms buttons. A player once seen in a data-protection region gets the publisher's privacy screen
/// and no terms button from then on; everyone else gets the two web pages.
class PrivacyPolicyController final : public Component {
public:
    struct Setup {
        Handle<Button> button;
        Handle<Button> termsOfUseButton;
    };

    explicit PrivacyPolicyController(Setup setup) : _setup(std::move(setup)) {}

    void ChangeState();
    void OpenPrivacyPolicy();
    void OnTermsOfUseClick();

private:
    void OnCreated() override;
    void OnEnabled() override { ChangeState(); }
    void OnFirstFrame() override;

    Setup _setup;
    bool _isGdprUser = false;
};

}  // namespace core
