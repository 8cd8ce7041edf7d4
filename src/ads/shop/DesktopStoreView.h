#pragma once

#include "core/Game.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace platform {
class DesktopStore;
}

namespace ads {

/// Draws the desktop store's question, which on a phone the platform's store would: the price, that no real money is
/// charged, and the choice to buy or not.
class DesktopStoreView final : public Component {
public:
    struct Setup {
        platform::DesktopStore* store = nullptr;
        Handle<GameObject> cover;
        Handle<Text> price;
        Handle<Button> confirmButton;
        Handle<Button> declineButton;
    };

    explicit DesktopStoreView(Setup setup) : _setup(std::move(setup)) {}

    Button& ConfirmButton() const { return *_setup.confirmButton; }
    Button& DeclineButton() const { return *_setup.declineButton; }

private:
    void OnCreated() override;
    void OnLateFrame() override { Render(); }

    void Render();

    Setup _setup;
};

}  // namespace ads
