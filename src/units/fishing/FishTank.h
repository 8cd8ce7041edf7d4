#pragma once

#include "level/zones/FactoryZones.h"

namespace units {

class FishingController;

/// Where the player takes fish from a spot's tank, as from any pile; never while he is fishing there.
class FishTank final : public level::FactoryTake {
public:
    struct Setup {
        FactoryTake::Setup base;
        Handle<FishingController> fishingController;
    };

    explicit FishTank(Setup setup) : FactoryTake(std::move(setup.base)), _controller(setup.fishingController) {}

private:
    void Move(ConsumerData& data) override;

    Handle<FishingController> _controller;
};

}  // namespace units
