#pragma once

#include "animals/feeders/Feeder.h"
#include "level/zones/BaseInteractionZone.h"

namespace animals {

/// A trough that is filled item by item from a carried stack, through its drop zone.
class BaseItemFeeder : public Feeder {
public:
    struct Setup {
        Feeder::Setup base;
        float foodPerItem = 0.3334f;  ///< A share of a full trough.
    };
    explicit BaseItemFeeder(Setup setup) : Feeder(std::move(setup.base)), _foodPerItem(setup.foodPerItem) {}

    bool CanTakeFoodFrom(const level::IConsumer& consumer) const;
    using Feeder::ReceiveFood;
    /// One item's worth.
    void ReceiveFood(bool isPlayer);

    void AddAvailableWorker(rewarded::IFeederWorker& worker) override;
    void RemoveAvailableWorker(rewarded::IFeederWorker& worker) override;

private:
    float _foodPerItem;
    OrderedSet<Handle<level::IConsumer>> _availableConsumers;
};

/// Where carriers unload into such a trough.
class BaseItemFeederDropZone final : public level::BaseInteractionZone {
public:
    struct Setup {
        BaseInteractionZone::Setup base;
        Handle<BaseItemFeeder> feeder;
    };
    explicit BaseItemFeederDropZone(Setup setup)
        : BaseInteractionZone(std::move(setup.base)), _feeder(std::move(setup.feeder)) {}

private:
    void Move(ConsumerData& data) override;

    Handle<BaseItemFeeder> _feeder;
};

}  // namespace animals
