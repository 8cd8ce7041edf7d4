#pragma once

#include "core/Game.h"

namespace level {
class ActivationPlate;
}

namespace progression {

class FakeFishesController;

/// A rockfall that keeps a pond dry until the player clears it from a plate: the rocks go, the water rises and the fish
/// arrive. Its object is switched off once the dam is open, so the water and the schools live elsewhere.
class DamQuestController final : public Component {
public:
    struct Setup {
        std::string progress;           ///< Raised when the dam is opened.
        std::string progressOpenPlate;  ///< The plate waits for this key; with none it is there from the start.
        Handle<GameObject> water;       ///< Placed at its full height.
        std::vector<Handle<GameObject>> rocks;
        Handle<GameObject> camera;  ///< Inactive shots of the rocks and of the pond.
        Handle<GameObject> camera2;
        Handle<level::ActivationPlate> plate;
        std::vector<Handle<FakeFishesController>> fakeFishesController;
        float sceneDuration = 2;
        float rocksRate = 0.01f;
        float rocksDuration = 0.25f;
        float waterUpDuration = 2;
    };

    explicit DamQuestController(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreated() override;

    void ShowPlateWhenDue();
    void OnPlateActivated();
    Routine Open();
    void ClearRocks();
    void ReleaseFish();

    Setup _setup;
    float _initialWaterLevel = 0;
    Hold _steering;  ///< While the dam opens.
};

}  // namespace progression
