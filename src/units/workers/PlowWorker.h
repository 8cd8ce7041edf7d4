#pragma once

#include "level/player/PlayerRoles.h"

namespace core {
struct WorkerSettings;
}

namespace economy {
class GardenCell;
class GardenGrid;
class SowerWorker;
}  // namespace economy

namespace units {

class WorkerLegs;

/// Sows whatever is plowed, and rides the plow car over whichever field is empty. He keeps to one field for as long as
/// it has work.
class PlowWorker final : public Component, public level::IPlowCarWorker {
public:
    struct Setup {
        Handle<WorkerLegs> legs;
        Handle<economy::SowerWorker> sowerWorker;
        std::vector<Handle<economy::GardenGrid>> grids;
        Handle<GameObject> stick;
        const WorkerSettings* settings = nullptr;
    };

    explicit PlowWorker(Setup setup) : _setup(std::move(setup)) {}

    void Enter(level::IPlowCar& car) override;
    void Exit(level::IPlowCar& car) override;
    bool CanEnterCar() const override { return true; }
    float GetSpeed() const override;
    bool IsPlayer() const override { return false; }

private:
    void OnCreated() override;
    void OnFrame() override;

    void DropFinishedWork();
    void FindWork();

    Setup _setup;
    Handle<economy::GardenGrid> _currentGrid;  ///< To plow.
    Handle<economy::GardenCell> _currentCell;  ///< To sow.
    Tween _seating;
    bool _isInCar = false;
};

}  // namespace units
