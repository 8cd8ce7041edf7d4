#pragma once

#include "core/Game.h"

namespace level {
class ActivationPlate;
}

namespace meta {

/// The plate on the ranch that opens the upgrades menu. It appears together with the menu's button.
class HeroUpgradePlate final : public Component {
public:
    struct Setup {
        Handle<level::ActivationPlate> activationPlate;  ///< On a child.
        std::vector<std::string> upgrades;               ///< The keys for which quests point here.
    };

    explicit HeroUpgradePlate(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;
    void OnFirstFrame() override { AppearIfUnlocked(); }

    void AppearIfUnlocked();
    void OnActivated();

    Setup _setup;
};

}  // namespace meta
