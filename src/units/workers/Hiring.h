#pragma once

#include "core/Game.h"

namespace level {
class UpgradePlate;
}

namespace progression {
class TutorialManualActivator;
}

namespace units {

/// Announces each step bought on a worker's plate. It stands beside the plate, since the worker is not there yet.
class Hiring final : public Component {
public:
    struct Setup {
        Handle<level::UpgradePlate> upgradePlate;
        std::string reportedType;
        Handle<progression::TutorialManualActivator> onBuyManualActivator;  ///< Optional.
    };

    explicit Hiring(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void OnUpgraded();

    Setup _setup;
};

}  // namespace units
