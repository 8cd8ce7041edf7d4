#pragma once

#include "core/pops/Pops.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace core {

/// How many popups stand open over the game, each on its dimmed screen. `Changed` is raised whenever that changes.
struct DimmedScreens {
    int count = 0;
    Event<> Changed;
};

/// The dimmed screen behind a popup. The popup listens to its button to close on a tap beside the window.
class CloseBackground final : public Component {
public:
    struct Setup {
        Handle<engine::Button> button;
        Handle<Image> image;
        float activeAlpha = 0.7f;
    };

    explicit CloseBackground(Setup setup) : _setup(std::move(setup)) {}

    /// The fades run in real time, because some popups stop the game's.
    void Show(float duration = kPopDuration);
    void Hide(float duration = kPopDuration);
    engine::Button& Button() const { return *_setup.button; }

private:
    void OnDestroyed() override { SetCounted(false); }

    /// Counts it among the `DimmedScreens` from its showing to its hiding.
    void SetCounted(bool counted);
    void SetCatchesTaps(bool catches);
    Tween FadeTo(float alpha, float duration);

    Setup _setup;
    bool _isCounted = false;
};

}  // namespace core
