#pragma once

#include "economy/fields/GardenCell.h"

namespace core {
struct GardenSettingsSO;
}

namespace level {
class SimpleProgressCaller;
class UpgradePlate;
}  // namespace level

namespace progression {
class TutorialManualActivator;
}

namespace economy {

class FarmPlowCar;
class Sower;

/// A field of crops. Its car plows it, but only when every cell is empty; whoever can sow does so by walking into its
/// trigger while any cell is plowed. Its object stays hidden until the field is bought.
class GardenGrid final : public Component {
public:
    struct Setup {
        int gardenId = 1;  ///< Its place in the save, from 1.
        const GardenSettingsSO* settings = nullptr;
        std::vector<Handle<GardenCell>> cells;
        Handle<level::UpgradePlate> upgradePlate;
        Handle<progression::TutorialManualActivator> manualActivator;  ///< On purchase; optional, like the next two.
        std::string sowCellTutor;
        Handle<level::SimpleProgressCaller> sowProgress;
    };

    explicit GardenGrid(Setup setup) : _setup(std::move(setup)) {}

    void SetCar(FarmPlowCar& car);
    FarmPlowCar& Car() const { return *_car; }
    const std::vector<Handle<GardenCell>>& GetCells() const { return _setup.cells; }

    /// With `showWrongCells`, each cell that is in the way says so.
    bool CanPlow(bool showWrongCells) const;
    /// False for a cell that is not empty.
    bool OnPlowCell(GardenCell& cell);
    /// Some cells plowed, the others not, and none sown or ripe: what a ride leaves when the game closes during it.
    bool IsPartlyPlowed() const;

    bool CanSow() const { return GetPlowedCell(kZero) != nullptr; }
    /// The nearest, or none.
    GardenCell* GetPlowedCell(Vec3 closeTo) const;
    void OnSowed(const GardenCell& cell);

private:
    void OnAttached() override;
    void OnCreated() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnUpgraded();
    void Release(Sower& sower);

    Setup _setup;
    Handle<FarmPlowCar> _car;
    std::vector<Handle<Sower>> _sowers;
};

}  // namespace economy
