#pragma once

#include "units/fishing/Fisher.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace level {
class Warehouse;
}

namespace units {

class FishingEnterPlate;
class FishingTutorial;

/// A place on the shore to fish from. The player comes by its plate: he walks to the water, the camera closes in, and
/// he fishes until he taps Exit; what he lands goes into the spot's tank. A hired fisher fishes at a spot of his own
/// where he stands. A spot with a key waits for it: behind a dam, for the dam to open. Once open, it is where the
/// quests that want its catch lead: to its plate, or, for a delivery of fish, to the tank while it holds any.
class FishingController final : public Component {
public:
    struct Setup {
        FisherSettingsSO settings;  ///< For whoever fishes here.
        Prefab fishTemplate;
        FishWaters fishColliders;
        Handle<GameObject> fishingCam;  ///< Inactive; it follows the player while he fishes.
        Handle<level::Warehouse> fishTank;
        Handle<GameObject> fishTankTake;    ///< Where the player takes fish from the tank.
        Handle<CanvasGroup> fishingCanvas;  ///< The screen with Exit; none for a hired fisher's spot.
        Handle<Button> exitButton;
        Handle<GameObject> playerExitPoint;
        Handle<GameObject> playerFishingPoint;
        std::string progressToEnable;            ///< May be empty.
        std::vector<std::string> catchProgress;  ///< Reported for each fish landed in the tank.
        Handle<FishingTutorial> fishingTutorial;
        Handle<FishingEnterPlate> fishingEnterPlate;
    };

    explicit FishingController(Setup setup) : _setup(std::move(setup)) {}

    void EnterFishingMode(Fisher& fisher);
    void ExitFishingMode(Fisher& fisher, Handle<GameObject> occupiedPoint);
    void OnExitClick();
    void ShowCanvas(bool show);
    void AddFishToTank(Fish& fish);

    /// For a plate made after the spot.
    void SetEnterPlate(FishingEnterPlate& plate);

    bool IsPlayerFishing() const { return _isPlayerFishing; }
    const FisherSettingsSO& Settings() const { return _setup.settings; }
    const std::vector<std::string>& CatchProgress() const { return _setup.catchProgress; }
    level::Warehouse* Tank() const { return _setup.fishTank.Get(); }
    bool IsOpen() const;
    Button* ExitButton() const { return _setup.exitButton.Get(); }

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void OpenWhenDue();
    void LeadToTheTank();
    void EnableCamera(GameObject* target);

    Setup _setup;
    Handle<Fisher> _player;
    Tween _fade;
    Hold _steering;  ///< While the player fishes.
    Hold _queue;     ///< No popup opens over the water.
    bool _isPlayerFishing = false;
};

}  // namespace units
