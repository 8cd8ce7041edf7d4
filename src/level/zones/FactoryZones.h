#pragma once

#include "level/piles/BaseWarehouse.h"
#include "level/zones/BaseInteractionZone.h"

namespace level {

/// Where carriers unload onto a pile.
class FactoryDrop : public BaseInteractionZone {
public:
    struct Setup {
        BaseInteractionZone::Setup base;
        Handle<BaseWarehouse> factory;
        bool useAllowedCustomers = false;  ///< Besides the player, serves only `AllowedConsumers`.
    };

    explicit FactoryDrop(Setup setup) : BaseInteractionZone(std::move(setup.base)), _setup(std::move(setup)) {}

    BaseWarehouse& Factory() const { return *_setup.factory; }
    ResourceType Type() const { return Factory().Type(); }

    OrderedSet<Handle<IConsumer>> AllowedConsumers;

protected:
    void Move(ConsumerData& data) override;

    bool IsAllowed(const IConsumer& consumer) const;

private:
    Setup _setup;
};

/// Where carriers load up from a pile: the player, and the workers among `AllowedConsumers`.
class FactoryTake : public FactoryDrop {
public:
    struct Setup {
        FactoryDrop::Setup base;
        std::string takeMilkTutor;  ///< The tutorial step that each item counts for, if any.
    };

    explicit FactoryTake(Setup setup)
        : FactoryDrop(std::move(setup.base)), _takeMilkTutor(std::move(setup.takeMilkTutor)) {}

    /// Where workers stand.
    Vec3 GetTakePoint() const;
    bool CanTake() const { return Factory().CanTake(); }
    bool CanTake(int amount) const { return Factory().CanTake(amount); }
    bool CanTake(ResourceType type) const { return Factory().CanTake(type); }

protected:
    void Move(ConsumerData& data) override;

private:
    std::string _takeMilkTutor;
};

}  // namespace level
