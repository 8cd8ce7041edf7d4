#pragma once

#include "level/piles/Warehouse.h"

namespace level {

/// An item that goes to the player's purse rather than onto the stack.
class IPickable {
public:
    virtual ~IPickable() = default;

    virtual void PickUp() = 0;
    /// For one that lies on a pile: the pile saves it and hands it out.
    virtual void DisableSaving() = 0;
    virtual void RemoveCollider() = 0;
};

/// A pile of pickups, such as the nuggets paid for a bandit.
class PickableWarehouse final : public Warehouse {
public:
    using Warehouse::Warehouse;

    void MoveFromWarehouse(IConsumer& consumer) override;

private:
    void OnCreated() override;

    void AdoptTopItem();
};

}  // namespace level
