#pragma once

#include "core/Game.h"

namespace core {
class FillBar;
}

namespace level {

/// The bar that fills while somebody stands at an animal, the horse, the hay or the plow car. Its owner decides who
/// may start it, and keeps that in the two flags.
class FillBarInteractable final : public Component {
public:
    struct Setup {
        Handle<core::FillBar> fillBar;
        float interactionDuration = 0.75f;
    };

    explicit FillBarInteractable(Setup setup) : _setup(std::move(setup)) {}

    /// Always from empty.
    void StartInteract();
    void StopInteract();
    Event<> OnInteractionComplete;

    core::FillBar& FillBar() const { return *_setup.fillBar; }

    bool IsBusy = false;  ///< Somebody has claimed it.
    bool CanUse = true;

private:
    void OnFrame() override;

    Setup _setup;
    float _currentDuration = 0;
    bool _interactionInProgress = false;
};

}  // namespace level
