#pragma once

#include "units/fishing/Fisher.h"

namespace level {
class Player;
}

namespace units {

/// The player with a rod: he reels by touching the screen, and his fish go into the spot's tank. He throws only while
/// the tank has room for what he lands.
class PlayerFisher final : public Fisher {
public:
    struct Setup {
        Fisher::Setup base;
        Handle<level::Player> player;
        FloatRange bitingHapticRate{0.1f, 0.2f};  ///< Seconds between the buzzes while a fish bites.
    };

    explicit PlayerFisher(Setup setup) : Fisher(std::move(setup.base)), _setup(std::move(setup)) {}

    bool IsPlayer() const override { return true; }
    bool CanProceedFishing() const override;

private:
    void StartFishing() override;
    void HandleCaughtFish(Fish& fish) override;
    void OnBeforeMoveToStartPoint(Action onReady) override;
    void OnAfterStopFishing() override;
    void MoveToPoint(Vec3 position, Action onArrived) override;
    void OnFrame() override;

    Setup _setup;
    double _nextHaptic = 0;
    double _startFishingTime = 0;
    int _caughtFishes = 0;
};

}  // namespace units
