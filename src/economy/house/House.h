#pragma once

#include "level/piles/BaseWarehouse.h"

namespace level {
class UpgradeModule;
class Warehouse;
}  // namespace level

namespace economy {

/// The player's house, which he builds with his own hands: each plank that he brings flies to a missing part and
/// becomes it. Until the last has landed he can carry a fixed, generous load. Finishing it counts as a purchase.
class House final : public level::BaseWarehouse {
public:
    struct Setup {
        std::vector<Handle<GameObject>> parts;  ///< The save knows them by their place in this list.
        float partFindRadius = 2;
        ResourceType type = ResourceType::WoodenPlank;
        int tempPlayerCapacity = 30;
        Handle<level::UpgradeModule> upgradeModule;
        std::vector<Handle<GameObject>> hideOnBuilt;
        std::string houseBuiltTutorial;
    };

    explicit House(Setup setup) : _setup(std::move(setup)) {}

    /// The parts that have not landed.
    int GetPlanksAmount() const;
    /// The nearest part within reach that no plank is on its way to, or none.
    GameObject* GetClosestPart(Vec3 position) const;
    /// Sends the carrier's topmost plank to that part; false when he has none.
    bool MoveTo(GameObject& part, level::IConsumer& consumer);

    ResourceType Type() const override { return _setup.type; }
    bool CanAdd() const override { return !_disabledParts.empty(); }
    bool CanTake() const override { return false; }
    bool MoveToWarehouse(level::IConsumer& /*consumer*/) override { return false; }
    void MoveFromWarehouse(level::IConsumer& /*consumer*/) override {}

private:
    void OnCreated() override;
    void OnFrame() override;

    void EnablePart(GameObject& part);
    void Finish();

    Setup _setup;
    std::vector<Handle<GameObject>> _disabledParts;
};

/// Tops a pile up to as many planks as the house still needs.
class HousePlankSpawner final : public Component {
public:
    struct Setup {
        Handle<House> house;
        Handle<level::Warehouse> warehouse;
    };

    explicit HousePlankSpawner(Setup setup) : _setup(std::move(setup)) {}

private:
    /// After the pile has loaded.
    int Rank() const override { return rank::kLast; }
    void OnFirstFrame() override;

    Setup _setup;
};

}  // namespace economy
