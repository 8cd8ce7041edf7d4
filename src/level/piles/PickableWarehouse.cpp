/*
 * Hands out its top item by having it picked up where it lies, bypassing the carrier's stack, and
 * strips each newcomer of its own saving and collider, however it arrived.
 */
#include "level/piles/PickableWarehouse.h"

namespace level {

void PickableWarehouse::MoveFromWarehouse(IConsumer& /*consumer*/) {
    BackpackItem& item = TopItem();
    item.KillMovement();
    item.Object().SetActive(true);
    item.Object().Get<IPickable>().PickUp();
    RemoveFromWarehouse().LastWarehouse = this;
}

void PickableWarehouse::OnCreated() {
    OnItemAdded.Subscribe(this, &PickableWarehouse::AdoptTopItem);
    OnAddedFromFactory.Subscribe(this, &PickableWarehouse::AdoptTopItem);
}

void PickableWarehouse::AdoptTopItem() {
    IPickable& pickable = TopItem().Object().Get<IPickable>();
    pickable.DisableSaving();
    pickable.RemoveCollider();
}

}  // namespace level
