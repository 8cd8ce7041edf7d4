#pragma once

#include "core/Game.h"

// The jobs that the player shares with hired hands, and what he needs to know of the things they involve.

namespace core {
enum class ResourceType : int;
}

namespace level {

class BackpackController;
class BackpackItem;

/// A plow car, as its driver sees it.
class IPlowCar {
public:
    virtual ~IPlowCar() = default;
    virtual GameObject& Seat() const = 0;
    /// The point in the world that it drives towards.
    virtual Vec3 TargetPoint() const = 0;
    /// What its field grows.
    virtual core::ResourceType ResourceType() const = 0;
};

/// Whoever can drive one.
class IPlowCarWorker {
public:
    virtual ~IPlowCarWorker() = default;
    virtual void Enter(IPlowCar& car) = 0;
    virtual void Exit(IPlowCar& car) = 0;
    virtual bool CanEnterCar() const = 0;
    /// How hard the driver pushes on; never below 0.
    virtual float GetSpeed() const = 0;
    virtual bool IsPlayer() const = 0;
};

/// The sowing role. The player finds his on or under his own object.
class ISower {
public:
    virtual ~ISower() = default;
    virtual bool IsSowing() const = 0;
    virtual void StopSow() = 0;
};

/// Whoever runs after birds and puts them on his stack.
class IBirdsCatcher {
public:
    virtual ~IBirdsCatcher() = default;
    virtual BackpackController& Backpack() const = 0;
    virtual bool CanCatchBird(const BackpackItem& bird) const = 0;
    virtual GameObject& Transform() const = 0;
    /// A factor on the speed at which a bird runs from him.
    virtual float BirdsFearLevel() const = 0;
    virtual void AddCatchingBird(BackpackItem& bird) = 0;
    virtual void RemoveCatchingBird(BackpackItem& bird) = 0;
};

/// Marks the one kind of place, a nursery, that deals with the player without waiting for him to stand still.
class IServesWalkers {
public:
    virtual ~IServesWalkers() = default;
};

}  // namespace level
