#pragma once

#include "core/references/BaseRefSO.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace core {

/// Invites the player to a survey, until it has been tapped or closed once in the life of the save.
class FeedbackBanner final : public Component {
public:
    struct Setup {
        Handle<CanvasGroup> group;
        Handle<Button> button;
        Handle<Button> closeButton;
        float delay = 3;  ///< From `Show` until it pops in.
    };

    explicit FeedbackBanner(Setup setup) : _setup(std::move(setup)) {}

    void Show();
    void Hide();
    /// Whether the running level's banner is up or about to be.
    static bool IsShown();

private:
    void OnCreated() override;
    void OnFocusChanged(bool focused) override;

    void OnClick();

    Setup _setup;
    bool _isClicked = false;
    bool _hidden = false;
};

using FeedbackBannerRefSO = BaseRefSO<FeedbackBanner>;

}  // namespace core
