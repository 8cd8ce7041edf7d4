#pragma once

#include "core/Game.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace platform {
class DesktopAdverts;
}

namespace ads {

/// Draws the desktop's stand-in adverts, which on a phone the advertiser would: a labelled strip for the banner, and a
/// cover over the whole screen that can be cancelled.
class DesktopAdvertView final : public Component {
public:
    struct Setup {
        platform::DesktopAdverts* adverts = nullptr;
        Handle<GameObject> banner;
        Handle<GameObject> cover;
        Handle<Image> progress;
        Handle<GameObject> rewardHint;
        Handle<Button> cancelButton;
    };

    explicit DesktopAdvertView(Setup setup) : _setup(std::move(setup)) {}

    Button& CancelButton() const { return *_setup.cancelButton; }

private:
    void OnCreated() override;
    void OnLateFrame() override { Render(); }

    void Render();

    Setup _setup;
};

}  // namespace ads
