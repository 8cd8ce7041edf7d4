#pragma once

#include "core/Game.h"

namespace core {
enum class ResourceType : int;
}

namespace level {

class SimpleRope;

/// A pair of hands. They hold one thing, such as a newborn or a bale of hay, whatever is on the carrier's back.
class IItemsHolder {
public:
    using OnTaken = std::function<void(GameObject& item)>;

    virtual ~IItemsHolder() = default;

    /// Also while the item is still flying into them.
    virtual bool IsHolding() const = 0;
    virtual ResourceType ItemType() const = 0;
    /// The item given last, also after it was taken away.
    virtual Handle<GameObject> Item() const = 0;

    virtual void GiveToHolder(ResourceType itemType, GameObject& item, Action onComplete = {}) = 0;
    /// Flies the item to the point and leaves it loose there. Only while `IsHolding`.
    virtual GameObject& TakeFromHolder(GameObject& dropPoint, OnTaken onComplete = {}) = 0;
};

/// Whoever can handle animals: the player, a worker, a bandit. It is found on the object of the unit's collider.
class IInteractor {
public:
    virtual ~IInteractor() = default;

    virtual IItemsHolder& ItemsHolder() = 0;
    /// Whether the unit may start, or go on with, what that object offers.
    virtual bool CanInteract(const GameObject& with) const = 0;
    virtual SimpleRope& Rope() const = 0;
    /// Kept for whoever runs a timed interaction with the unit, so that no second one starts.
    virtual bool IsInteracting() const = 0;
    virtual void SetIsInteracting(bool interacting) = 0;
    virtual bool IsBandit() const = 0;
    virtual bool IsPlayer() const = 0;
};

}  // namespace level
