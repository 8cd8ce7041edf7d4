#pragma once

#include <memory>

#include "level/carrying/IConsumer.h"

namespace level {
class BackpackItem;
struct HarvestListSO;
}  // namespace level

namespace economy {
class BaseConverter;
}

namespace units {

class WorkerLegs;

/// Knocks the ripe crops loose, nearest first, gathers them up and carries them to the factory with the most room.
class GardenHarvester final : public Component, public level::IConsumer {
public:
    struct Setup {
        Handle<WorkerLegs> legs;
        Handle<level::BackpackController> backpack;
        std::shared_ptr<level::HarvestListSO> harvestList;
        std::vector<Handle<economy::BaseConverter>> targetFactories;  ///< At least one.
        float offsetToItem = 0.5f;
    };

    explicit GardenHarvester(Setup setup) : _setup(std::move(setup)) {}

    level::BackpackController& Backpack() const override { return *_setup.backpack; }

private:
    void OnCreated() override;
    void OnFrame() override;

    void ChooseItem();
    void ChooseFactory();
    level::BackpackItem* Nearest(const std::vector<Handle<level::BackpackItem>>& items) const;
    void OnDropped(level::BackpackItem& item);

    Setup _setup;
    Handle<level::BackpackItem> _currentItem;
    Handle<economy::BaseConverter> _currentFactory;
};

}  // namespace units
