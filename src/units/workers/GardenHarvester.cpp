/*
 * Sets a worker one destination per frame. OnFrame settles the item first and the factory second,
 * then picks the way: home while the chosen factory takes no more input, else to the item, else to
 * the factory with what he carries. Both choices last from frame to frame until ChooseItem,
 * ChooseFactory or the item's own OnDropped changes them.
 */
#include "units/workers/GardenHarvester.h"

#include "economy/factories/BaseConverter.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/HarvestListSO.h"
#include "units/workers/WorkerLegs.h"

namespace units {

using economy::BaseConverter;
using level::BackpackItem;

void GardenHarvester::OnCreated() {
    // OnFrame uses the factory unchecked, and ChooseFactory may find none, so there must be one
    // from the start; at() throws on an empty list.
    _currentFactory = _setup.targetFactories.at(0);
    for (const Handle<BaseConverter>& factory : _setup.targetFactories) {
        Backpack().AllowedDroppedResourceTypes.Add(factory->InputType());
    }
}

void GardenHarvester::OnFrame() {
    ChooseItem();
    ChooseFactory();
    WorkerLegs& legs = *_setup.legs;
    if (!_currentFactory->CanAddInput()) return legs.GoIdle();
    if (_currentItem) {
        const Vec3 item = Flat(_currentItem->Position());
        // He stops short of the item: from 3 away with an offset of 0.5 he heads for a point 2.5
        // ahead.
        return legs.WalkTo(MoveTowards(item, Flat(Position()), _setup.offsetToItem));
    }
    Backpack().CanTake() ? legs.WalkTo(_currentFactory->DropPos()) : legs.GoIdle();
}

void GardenHarvester::ChooseItem() {
    if (!Backpack().CanAdd()) {
        _currentItem = nullptr;
        return;
    }
    if (_currentItem && _currentItem->CanTakeFromGround()) return;
    _currentItem = Nearest(_setup.harvestList->RipeItems);
    // A ripe item that drops clears the choice through OnDropped, so crops on the ground wait
    // until no ripe one can be had.
    if (_currentItem) return _currentItem->OnDropped.Subscribe(this, &GardenHarvester::OnDropped);
    _currentItem = Nearest(_setup.harvestList->DroppedItems);
}

void GardenHarvester::ChooseFactory() {
    int bestOutput = 0;
    int bestInput = 0;
    for (const Handle<BaseConverter>& factory : _setup.targetFactories) {
        if (!factory->Object().IsActive()) continue;
        // A factory must beat the best so far in both capacities: after 5 out and 5 in, one with 9
        // and 4 loses. If none has room in both, the earlier choice stays.
        if (factory->GetOutFreeCapacity() <= bestOutput || factory->GetInputFreeCapacity() <= bestInput) continue;
        _currentFactory = factory;
        bestOutput = factory->GetOutFreeCapacity();
        bestInput = factory->GetInputFreeCapacity();
    }
}

BackpackItem* GardenHarvester::Nearest(const std::vector<Handle<BackpackItem>>& items) const {
    BackpackItem* nearest = nullptr;
    for (const Handle<BackpackItem>& item : items) {
        if (!item || !item->CanTakeFromGround()) continue;
        if (!nearest || Distance(item->Position(), Position()) < Distance(nearest->Position(), Position())) {
            nearest = item.Get();
        }
    }
    return nearest;
}

void GardenHarvester::OnDropped(BackpackItem& item) {
    if (_currentItem == &item) _currentItem = nullptr;
}

}  // namespace units
