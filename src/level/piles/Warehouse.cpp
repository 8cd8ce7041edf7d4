/*
 * Keeps a pile's items in a list, bottom first, and turns an item's index into a place in the
 * grid. An arrival is listed first, then sent to its place, counted in the save if the pile has an
 * id, and announced. Departures take the last entry off and lower the saved count. Restoring on
 * the first frame uses the producers' path without a source, so what is rebuilt is not counted a
 * second time.
 */
#include "level/piles/Warehouse.h"

#include "core/save/SaveFile.h"
#include "level/carrying/BackpackController.h"

namespace level {
namespace {

constexpr float kRestoreHopTime = 0.15f;

}  // namespace

Vec3 Grid::PositionOf(int index) const {
    const int perLayer = rightAmount * forwardAmount;
    // With 3 columns and 2 rows a layer holds 6, so index 10 gives layer 1, rest 4, row 1 and
    // column 1. The checks against zero avoid a division by zero in an empty grid.
    const int layer = perLayer > 0 ? index / perLayer : 0;
    const int rest = index - layer * perLayer;
    const int row = rightAmount > 0 ? rest / rightAmount : 0;
    return firstCube->Position() + firstCube->Rotation() * (offset * Vec3(rest - row * rightAmount, layer, row));
}

Warehouse::Warehouse(Setup setup) : _setup(std::move(setup)), _capacity(_setup.maxAmount) {
    // Settled once from the initial maximum; a later `SetCapacity` leaves the number of visible
    // places as it is.
    if (_setup.maxVisualAmount < 0) _setup.maxVisualAmount = _setup.maxAmount;
}

bool Warehouse::MoveToWarehouse(IConsumer& consumer) {
    BackpackController& backpack = consumer.Backpack();
    BackpackItem* item = backpack.FindTopmost(Type());
    if (!item) return false;

    // Listed before its place is asked for, because `GetNextPosition` and `IsAboveVisualCap` both
    // count the newcomer.
    _itemList.emplace_back(item);
    item->Remove(backpack,
                 {.position = GetNextPosition(), .rotation = GetDropRotation(), .disableAtFinish = IsAboveVisualCap()});
    OnSpecificItemAdded.Invoke(*item, &consumer);
    CountArrival();
    backpack.RemoveSpaces();
    OnItemAdded.Invoke();
    return true;
}

void Warehouse::MoveToWarehouse(BackpackItem& item, float jumpTime) {
    _itemList.emplace_back(item);
    item.MoveToLastWarehouse(GetNextPosition(), GetDropRotation(), jumpTime, IsAboveVisualCap());
    OnSpecificItemAdded.Invoke(item, nullptr);
    CountArrival();
    OnItemAdded.Invoke();
}

void Warehouse::AddItemManual(Delivery delivery) {
    // A delivery needs an item or a `from`; with neither there is no position to make one at.
    BackpackItem& item = delivery.item ? *delivery.item : NewItem(delivery.from->Position());
    _itemList.emplace_back(item);
    if (delivery.jumpTime > 0) {
        JumpOn(item, delivery);
    } else {
        item.Object().SetPositionAndRotation(GetNextPosition(), GetDropRotation());
    }
    if (IsAboveVisualCap() && !delivery.destroyIfMax) item.Object().SetActive(false);
    if (delivery.from) CountArrival();
    OnAddedFromFactory.Invoke();
}

// Each item makes a full arrival, so listeners hear `amount` events; zero or less adds nothing.
void Warehouse::Fill(int amount, GameObject& from) {
    for (int i = 0; i < amount; ++i) {
        AddItemManual({.from = from, .jumpTime = 0});
        TopItem().Object().SetParent(&from);  // It rides along with a wagon.
    }
}

void Warehouse::MoveFromWarehouse(IConsumer& consumer) {
    BackpackItem& item = TopItem();
    item.LastWarehouse = this;
    item.Add(consumer.Backpack());
    RemoveFromWarehouse();
}

BackpackItem& Warehouse::RemoveFromWarehouse() {
    BackpackItem& item = TopItem();
    _itemList.pop_back();
    // Counted before anyone hears of it, since a listener may save.
    if (!_setup.id.empty()) SaveFile::Instance().RemoveFromWarehouse(_setup.id);
    OnItemRemoved.Invoke();
    return item;
}

void Warehouse::MoveToCustomer(BackpackController& backpack, int amount, Action onComplete, float rate) {
    // Stops early when the pile runs out, so fewer than `amount` may be sold; `onComplete` is
    // still called.
    std::vector<Handle<BackpackItem>> sold;
    while (Count(sold) < amount && CanTake()) sold.emplace_back(RemoveFromWarehouse());
    StartRoutine(HandOver(backpack, std::move(sold), std::move(onComplete), rate));
}

void Warehouse::LoadItems() {
    if (_setup.id.empty()) return;
    const int saved = SaveFile::Instance().wareHouses().ValueOr(_setup.id, 0);
    // What a producer has added before the pile's first frame is part of the saved count already.
    for (int index = ItemAmount(); index < saved; ++index) {
        AddItemManual({.item = NewItem(PositionOf(index)), .jumpTime = kRestoreHopTime});
    }
}

Vec3 Warehouse::PositionOf(int index) const {
    // With 30 visible places, index 34 lands on 29, the top place, and -1 on 0.
    return _setup.grid.PositionOf(std::max(std::min(index, _setup.maxVisualAmount - 1), 0));
}

BackpackItem& Warehouse::NewItem(Vec3 position) const {
    return _setup.item ? MakeItem(_setup.item, position, GetDropRotation())
                       : MakeItem(Type(), position, GetDropRotation());
}

BackpackItem& Warehouse::TopItem() const {
    // On an empty list the index wraps round to a huge number and `at` throws, so callers check
    // `CanTake` first.
    return *_itemList.at(_itemList.size() - 1);
}

void Warehouse::CountArrival() {
    if (!_setup.id.empty()) SaveFile::Instance().AddToWarehouse(_setup.id);
}

void Warehouse::JumpOn(BackpackItem& item, const Delivery& delivery) {
    const Sequence jump = item.JumpDropTo(GetNextPosition(), GetDropRotation(), delivery.jumpTime);
    // The newcomer is counted already: at capacity 30, the thirtieth item leaves 0 free and is the
    // first to shrink.
    if (!delivery.destroyIfMax || GetFreeCapacity() > 0) return;

    const float half = delivery.jumpTime / 2;
    // A jump of 0.2 s shrinks the item from 0.1 s on, so both end together. The handle covers a
    // pile that is destroyed in the meantime.
    jump.Insert(half, item.Object().ScaleTo(0, half)).OnComplete([pile = Handle(this), &item] {
        if (pile) RemoveFirst(pile->_itemList, &item);
        item.Object().Destroy();
    });
}

Routine Warehouse::HandOver(Handle<BackpackController> backpack, std::vector<Handle<BackpackItem>> items,
                            Action onComplete, float rate) {
    for (const Handle<BackpackItem>& item : items) {
        // These items are in no pile's list any more, so if the carrier has gone they are
        // destroyed here.
        backpack ? item->Add(*backpack) : item->Object().Destroy();
        co_await Seconds(rate);
    }
    if (onComplete) onComplete();
}

}  // namespace level
