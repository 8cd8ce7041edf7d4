#pragma once

#include "core/inventory/InventoryHelper.h"

namespace core {

/// A tool lying in the level. When the player walks into it, or someone hands it over, it flies to the player and is
/// theirs on arrival. One that the player already owns starts hidden.
class InventoryItem final : public Component {
public:
    struct Setup {
        InventoryItemsFlags item{};
        /// The share of the way flown after so many seconds. It must reach 1.
        Curve pickUpCurve = Curve::EaseInOut(0, 0, 1, 1);
    };

    explicit InventoryItem(Setup setup) : _setup(std::move(setup)) {}

    InventoryItemsFlags ItemType() const { return _setup.item; }
    void PickUp();

private:
    void OnCreated() override;
    void OnTriggerEnter(Collider& other) override;

    Routine FlyTo(Handle<GameObject> player);

    Setup _setup;
    bool _canBePicked = true;
};

}  // namespace core
