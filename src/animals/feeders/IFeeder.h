#pragma once

#include "core/Game.h"

namespace rewarded {
class IFeederWorker;
}

namespace animals {

/// Any trough, as the food gauge and the hired feeders see it.
class IFeeder {
public:
    virtual ~IFeeder() = default;

    virtual float NormalizedFill() const = 0;
    /// Without food, and with none on its way.
    virtual bool IsEmpty() const { return NormalizedFill() <= 0; }
    virtual GameObject& FeederObject() const = 0;
    virtual GameObject& DropPoint() const = 0;
    virtual void ShowUsingCameraFor(float seconds) = 0;
    /// The player may always fill it; a worker only between these two calls.
    virtual void AddAvailableWorker(rewarded::IFeederWorker& worker) = 0;
    virtual void RemoveAvailableWorker(rewarded::IFeederWorker& worker) = 0;

    Event<IFeeder&, bool> OnFoodReceived;  ///< True when the player brought the food.
    Event<> Enabled;
};

}  // namespace animals
