#pragma once

#include "level/carrying/IConsumer.h"

namespace level {
class FactoryDrop;
class FactoryTake;
}  // namespace level

namespace economy {
class ResourceStorage;
}

namespace units {

class WorkerLegs;

/// Carries what the houses and factories make into the storage: first whatever it has none of, then from each in turn.
class StorageWorker final : public Component, public level::IConsumer {
public:
    struct Setup {
        Handle<WorkerLegs> legs;
        Handle<level::BackpackController> backpack;
        Handle<economy::ResourceStorage> storage;
        Handle<level::FactoryDrop> storageDrop;
        std::vector<Handle<level::FactoryTake>> factories;
    };

    explicit StorageWorker(Setup setup) : _setup(std::move(setup)) {}

    level::BackpackController& Backpack() const override { return *_setup.backpack; }

private:
    void OnCreated() override;
    void OnFrame() override;

    void OnItemAdded();
    /// Only the chosen zone serves him.
    void Choose(Handle<level::FactoryTake> factory);
    bool IsWorthATrip(const level::FactoryTake& factory) const;
    Handle<level::FactoryTake> FindFactory();
    Handle<level::FactoryTake> FindMissingKind() const;

    Setup _setup;
    Handle<level::FactoryTake> _currentFactory;
    std::vector<Handle<level::FactoryTake>> _currentInteraction;  ///< Those still to have their turn, last first.
};

}  // namespace units
