#pragma once

#include "core/Game.h"

namespace level {
class ActivationPlate;
}

namespace units {

class Fisher;
class FishingController;

/// The plate by the water: the player who stands still on it until it fills goes fishing.
class FishingEnterPlate final : public Component {
public:
    struct Setup {
        Handle<level::ActivationPlate> activationPlate;
        Handle<FishingController> fishingController;
    };

    explicit FishingEnterPlate(Setup setup) : _setup(std::move(setup)) {}

    /// The fill starts over.
    void OnExit();
    Handle<FishingController> Controller() const { return _setup.fishingController; }

private:
    void OnCreated() override;
    void OnFrame() override;

    void OnActivated();

    Setup _setup;
    Handle<Fisher> _playerFisher;
};

}  // namespace units
