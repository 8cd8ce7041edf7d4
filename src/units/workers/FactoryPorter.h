#pragma once

#include "level/carrying/IConsumer.h"

namespace level {
class FactoryTake;
}  // namespace level

namespace economy {
class BaseConverter;
}

namespace units {

class WorkerLegs;

/// Fetches goods from the piles where others leave them and carries them to the factory with the most room that takes
/// them: he fills his load at one pile, or takes what it has, and unloads all of it before he fetches again.
class FactoryPorter final : public Component, public level::IConsumer {
public:
    struct Setup {
        Handle<WorkerLegs> legs;
        Handle<level::BackpackController> backpack;
        std::vector<Handle<level::FactoryTake>> sources;
        std::vector<Handle<economy::BaseConverter>> targetFactories;  ///< At least one.
    };

    explicit FactoryPorter(Setup setup) : _setup(std::move(setup)) {}

    level::BackpackController& Backpack() const override { return *_setup.backpack; }

private:
    void OnCreated() override;
    void OnFrame() override;

    /// Only the chosen pile serves him.
    void Choose(Handle<level::FactoryTake> source);
    Handle<level::FactoryTake> FindSource() const;
    Handle<economy::BaseConverter> FindFactory() const;

    Setup _setup;
    Handle<level::FactoryTake> _currentSource;
    bool _isUnloading = false;
};

}  // namespace units
