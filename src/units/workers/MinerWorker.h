#pragma once

#include <memory>

#include "economy/mine/Miners.h"
#include "level/carrying/IConsumer.h"

namespace core {
struct WorkerSettings;
}

namespace economy {
class MinableWall;
class WallsManager;
}  // namespace economy

namespace level {
class BackpackItem;
class FactoryDrop;
class FactoryTake;
class Warehouse;
struct HarvestListSO;
}  // namespace level

namespace units {

class WorkerLegs;

NAMED_ENUM(MinerWorkerState, None = 0, WaitForFreeWarehouse = 1, TakeOre = 2, MineOre = 4, DeliverOreToWarehouse = 8);

/// The mine's hired hand. He picks up the ore that lies about, mines the wall that stands first when none is left, and
/// carries what he has to the first of the mine's piles that has room for it, waiting by the first pile while all are
/// full. He fetches ore that falls after the last wall is gone, passes over a piece he cannot reach for a while, and
/// only goes for ore that one of his piles takes.
class MinerWorker final : public economy::Miner, public level::IConsumer {
public:
    struct Pile {
        Handle<level::Warehouse> pile;
        Handle<level::FactoryDrop> drop;
        Handle<level::FactoryTake> take;
    };
    struct Setup {
        economy::Miner::Setup miner;
        Handle<WorkerLegs> legs;
        Handle<level::BackpackController> backpack;
        std::shared_ptr<level::HarvestListSO> harvest;
        Handle<economy::WallsManager> walls;
        std::vector<Pile> piles;  ///< In the order he fills them.
        const core::WorkerSettings* settings = nullptr;
        float workDelayAfterSpawn = 1;
        float unreachableFor = 10;  ///< Seconds before he tries a piece again that he could not get to.
    };

    explicit MinerWorker(Setup setup) : Miner(setup.miner), _setup(std::move(setup)) {}

    bool CanMine() const override;
    void OnResourceExtracted(ResourceType /*type*/, int /*amount*/) override {}
    level::BackpackController& Backpack() const override { return *_setup.backpack; }
    MinerWorkerState State() const { return _state; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
    bool UseHaptic() const override { return false; }

    Routine StartWork();
    void ToTakeOre();
    void ToDeliver();
    void ToWait();
    void OnRockDestroyed();
    void AfterOre();
    level::BackpackItem* ChooseItem();
    bool UpdateSelectedPile();
    bool Takes(ResourceType type) const;
    bool IsWithinReach(const level::BackpackItem& item) const;
    void WalkTo(Vec3 point);

    Setup _setup;
    MinerWorkerState _state = MinerWorkerState::None;
    Handle<level::BackpackItem> _selectedItem;
    const Pile* _selectedPile = nullptr;
    Handle<economy::MinableWall> _selectedWall;
    std::vector<std::pair<Handle<level::BackpackItem>, double>> _unreachable;  ///< Until when each is passed over.
    bool _working = false;
};

}  // namespace units
