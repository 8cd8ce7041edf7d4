#pragma once

#include "units/fishing/Fisher.h"

namespace level {
class Warehouse;
}

namespace units {

/// A hired fisher: he stands at a spot of his own and fishes without end, looks at his rod now and then and reels when
/// he sees a bite, and lays his fish on a pile. While the pile is full he holds his rod, with a fish over his head.
class FisherWorker final : public Fisher {
public:
    struct Setup {
        Fisher::Setup base;
        Handle<FishingController> controller;
        Handle<level::Warehouse> fishStorage;
        Handle<GameObject> fishIcon;    ///< Shown while the pile is full.
        FloatRange thinkRate{0.5f, 1};  ///< Seconds between two looks at the rod.
    };

    explicit FisherWorker(Setup setup) : Fisher(std::move(setup.base)), _setup(std::move(setup)) {}

    bool CanProceedFishing() const override;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void HandleCaughtFish(Fish& fish) override;
    Routine ChangeFishingAnimator(bool fishingMode) override;

    void ShowIcon(bool show);

    Setup _setup;
    double _nextUpdate = 0;
    bool _fishIconDisplayed = false;
};

}  // namespace units
