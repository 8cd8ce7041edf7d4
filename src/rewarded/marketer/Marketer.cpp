/*
 * Sends a hired hand between goods and market stalls. Each frame OnFrame carries on with his task,
 * which FindTask chooses from the market's current order; the steps pass control on by changing
 * _task. Goods come from the storage, a factory or the ground and go to the stall of their type,
 * or to the trash can when it can't take them. The steps steer his legs and set what he may take,
 * while the zones he walks into do the handing over. MarketerSpot gives him his settings and asks
 * him whether he may leave.
 */
#include "rewarded/marketer/Marketer.h"

#include "core/json/JsonBinding.h"
#include "core/remote/Ruvel.h"
#include "core/save/SaveFile.h"
#include "economy/market/MarketController.h"
#include "economy/storage/ResourceStorage.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "level/carrying/BackpackController.h"
#include "level/carrying/BackpackItem.h"
#include "level/carrying/HarvestListSO.h"
#include "level/zones/FactoryZones.h"
#include "units/workers/WorkerLegs.h"

namespace rewarded {
namespace {

using level::BackpackItem;
using level::FactoryTake;
using Order = std::pair<int, ResourceType>;

/// How far he may stand off the walkable ground when he is hired.
constexpr float kSnapRadius = 1;

/// Starts from the values in place, so that a key the text lacks keeps its value.
struct MarketerSettingsDto {
    int Capacity = 0;
    float FillPercent = 0;
    float Duration = 0;
    std::vector<ads::AppearanceDto> Appearances;
    JSON_MEMBERS(Capacity, FillPercent, Duration, Appearances);
};

}  // namespace

void MarketerLoadable::Load(const std::string& json) {
    MarketerSettingsDto dto{.Capacity = _data.Capacity,
                            .FillPercent = _data.ResourceStorageFillPercent,
                            .Duration = _data.rv.offer.Duration};
    // The present delays are copied in as well, so that a text without appearances leads back to
    // the same list.
    for (const ads::DefaultRvAppearanceSettings& step : _data.rv.appearances)
        dto.Appearances.push_back({step.ShowDelay});
    try {
        json::ReadValue(platform::JsonValue::Parse(TextOrRemote(json, core::Ruvel::MarketerJsonParam)), dto);
    } catch (const platform::JsonError&) {
        // Only the copy has been written to so far, so a text that breaks off halfway changes
        // nothing in the settings.
        return;
    }
    _data.rv.offer.Duration = dto.Duration;
    _data.Capacity = dto.Capacity;
    _data.ResourceStorageFillPercent = dto.FillPercent;
    _data.rv.LoadFromDto(dto.Appearances);
}

// Reads _settings, so MarketerSpot::ConstructWorker must have handed them over before.
void Marketer::Init() {
    _hand.Init(_settings->MoveSpeed);
    Backpack().SetBaseCapacity(_settings->Capacity);
    if (_setup.trashDrop) _setup.trashDrop->AllowedConsumers.Add(this);
    UpdateOrder();
}

void Marketer::Enable() {
    _enabled = true;
    _hand.Enable(kSnapRadius);
}

void Marketer::Disable(GameObject& parent, float duration) {
    _enabled = false;
    // He stops where he stands, while he shrinks away.
    _hand.Legs().Agent().SetEnabled(false);
    _hand.Disable(parent, duration);
}

void Marketer::Show() {
    _hand.Show();
}

std::vector<const GameObject*> Marketer::Zones() const {
    std::vector<const GameObject*> zones;
    for (const Handle<level::FactoryDrop>& drop : _setup.stallDrops) zones.push_back(&drop->Object());
    for (const Handle<FactoryTake>& take : _setup.factories) zones.push_back(&take->Object());
    if (_setup.trashDrop) zones.push_back(&_setup.trashDrop->Object());
    if (_setup.storageTake) zones.push_back(&_setup.storageTake->Object());
    return zones;
}

// He stays while he has goods on his back or his feet are in a stall's zone.
bool Marketer::ReadyToHide() const {
    if (Backpack().CanTake()) return false;
    const Vec3 feet = Position();
    for (const Handle<level::FactoryDrop>& drop : _setup.stallDrops) {
        const Collider* zone = drop ? drop->Object().Find<Collider>() : nullptr;
        if (zone && zone->Contains(feet)) return false;
    }
    return true;
}

void Marketer::OnFrame() {
    if (!_enabled) return;
    // Each step acts on the task as it finds it, so one frame may pass through several.
    if (_task == TaskType::None) {
        FindTask();
        if (_task == TaskType::None) _hand.Legs().GoIdle();
    }
    // The order of these tests matters. A trip found by FindTask begins in the same frame, but
    // GoToFactory and GoToDroppedItem come last, so what they leave behind is taken up in the next
    // one.
    if (_task == TaskType::GoToTrashCan) GoToTrashCan();
    if (_task == TaskType::ReturnToMarket) ReturnToMarket();
    if (_task == TaskType::Dropped) GoToDroppedItem();
    if (_task == TaskType::Factory) GoToFactory();
}

void Marketer::UpdateOrder() {
    _currentOrder = _setup.market->GetTargetResourceAmount();
}

/// Hay is never sold, and stands for no order.
bool Marketer::HasNoOrder() const {
    // Also true for the {0, ResourceType{}} that FindNewOrder returns when it finds nothing.
    return _currentOrder.first <= 0 || _currentOrder.second == ResourceType{};
}

void Marketer::FindTask() {
    // The fresh order is only stored here and is worked on in the next frame.
    if (HasNoOrder()) return UpdateOrder();
    const auto [amount, type] = _currentOrder;
    // No more than one load: with a capacity of 5 and an order for 8 he collects 5.
    _targetAmount = std::min(_settings->Capacity, amount);
    if (_targetAmount <= 0) return;

    // Asks whether the storage may hold this type, not whether it has any now. A type that belongs
    // there is therefore not looked for on the ground, even while the storage is empty.
    const bool inStorage =
        _setup.storage && _setup.storageTake &&
        std::ranges::find(_setup.storage->AllowedResources(), type) != _setup.storage->AllowedResources().end();
    const bool fromFactory = std::ranges::any_of(
        _setup.factories, [type](const Handle<FactoryTake>& take) { return take && take->Type() == type; });
    const int carried = Backpack().GetAmount(type);

    if (!inStorage && !fromFactory) {
        if (carried < _targetAmount) {
            if (BackpackItem* item = FindOnGround(type)) {
                _item = item;
                // Both settings are needed before he sets out: the item he is after, and leave to
                // pick up its type from the ground. GoToDroppedItem withdraws that leave when the
                // item is done with.
                Backpack().CurrentSpecificItemToAdd = item;
                Backpack().AllowedDroppedResourceTypes.Add(type);
                _task = TaskType::Dropped;
                return;
            }
            // Empty-handed he looks for another order. With part of a load he goes to sell it:
            // wanting 5 and carrying 2 with none left on the ground, he returns with 2.
            if (carried == 0) {
                _currentOrder = FindNewOrder(_setup.market->GetRandomResourceAmount());
                return;
            }
        }
        _task = TaskType::ReturnToMarket;
        return;
    }
    if (carried >= _targetAmount) {
        LeaveTake();
        _task = TaskType::ReturnToMarket;
        return;
    }
    Handle<FactoryTake> take;
    // The storage comes first, and a factory is considered only when the storage can't give this
    // type. Among factories the first in the list wins, not the nearest.
    if (inStorage && _setup.storage->CanTake(type)) take = _setup.storageTake;
    for (const Handle<FactoryTake>& pile : _setup.factories) {
        if (!take && pile && pile->Type() == type && pile->CanTake()) take = pile;
    }
    // No source has goods now, so the order is swapped and the task stays None. What he already
    // carries stays on his back meanwhile.
    if (!take) {
        _factoryTake = nullptr;
        _currentOrder = FindNewOrder(_setup.market->GetRandomResourceAmount());
        return;
    }
    _factoryTake = take;
    // Leave to take from this zone, which LeaveTake withdraws once he is done.
    take->AllowedConsumers.Add(this);
    _task = TaskType::Factory;
}

void Marketer::GoToTrashCan() {
    if (!Backpack().CanTake()) {
        _task = TaskType::None;
        return;
    }
    // Without a trash can what no stall takes goes nowhere, and he lets go of it where he stands.
    if (!_setup.trashDrop) {
        Backpack().ClearBackpack();
        _task = TaskType::None;
        return;
    }
    _hand.Legs().WalkTo(_setup.trashDrop->Object().Position());
}

void Marketer::ReturnToMarket() {
    // An empty back means that everything was delivered, and only then is the market asked for its
    // next wish.
    if (!Backpack().CanTake()) {
        UpdateOrder();
        _task = TaskType::None;
        return;
    }
    // The first item in the backpack decides the stall, so a mixed load is taken to one stall
    // after another.
    const ResourceType type = Backpack().Items().front()->Type();
    level::FactoryDrop* stall = StallDropFor(type);
    if (stall && _setup.market->CanAdd(type)) return _hand.Legs().WalkTo(Flat(stall->Object().Position()));
    _task = TaskType::GoToTrashCan;
    UpdateOrder();
    // Called directly because OnFrame has already passed its trash can test, and he would
    // otherwise lose a frame.
    GoToTrashCan();
}

void Marketer::GoToDroppedItem() {
    // What is still missing from the load: 5 wanted and 3 carried leave 2. It is 0 when the item
    // has vanished, which ends this trip.
    const int wanted = _item ? std::max(0, _targetAmount - Backpack().GetAmount(_item->Type())) : 0;
    if (wanted > 0 && Backpack().CanAdd(wanted) && _item->CanTakeFromGround()) {
        return _hand.Legs().WalkTo(Flat(_item->Position()));
    }
    _item = nullptr;
    Backpack().AllowedDroppedResourceTypes.clear();
    // FindTask then decides between the next item and the market.
    _task = TaskType::None;
}

void Marketer::GoToFactory() {
    const ResourceType type = _currentOrder.second;
    // Ends the wait when the back is full, the load is complete or the source has run dry. He then
    // goes to market with what he has, and if that is nothing, ReturnToMarket fetches a new order.
    const bool wantsMore = Backpack().CanAdd() && Backpack().GetAmount(type) < _targetAmount;
    if (wantsMore && _factoryTake && _factoryTake->CanTake(type)) {
        return _hand.Legs().WalkTo(_factoryTake->GetTakePoint());
    }
    LeaveTake();
    _task = TaskType::ReturnToMarket;
}

void Marketer::LeaveTake() {
    if (_factoryTake) _factoryTake->AllowedConsumers.Remove(this);
}

// The first stall of this type. None sends the goods to the trash can.
level::FactoryDrop* Marketer::StallDropFor(ResourceType type) const {
    for (const Handle<level::FactoryDrop>& drop : _setup.stallDrops) {
        if (drop && drop->Type() == type) return drop.Get();
    }
    return nullptr;
}

/// The nearest that may be picked up; of two as near, the earlier.
BackpackItem* Marketer::FindClosest(const std::vector<Handle<BackpackItem>>& items, ResourceType type) const {
    BackpackItem* closest = nullptr;
    float best = 0;
    for (const Handle<BackpackItem>& item : items) {
        if (!item || item->Type() != type || !item->CanTakeFromGround()) continue;
        const float distance = Distance(item->Position(), Position());
        // The distance means something only once an item has been found, so that is tested first.
        if (!closest || distance < best) {
            closest = item.Get();
            best = distance;
        }
    }
    return closest;
}

BackpackItem* Marketer::FindOnGround(ResourceType type) const {
    const std::shared_ptr<level::HarvestListSO>* list = _setup.harvestLists.Find(type);
    if (!list) return nullptr;
    // Ripe goods come before dropped ones, even when a dropped one lies nearer.
    if (BackpackItem* ripe = FindClosest((*list)->RipeItems, type)) return ripe;
    return FindClosest((*list)->DroppedItems, type);
}

bool Marketer::FactoryCanGive(ResourceType type) const {
    return std::ranges::any_of(_setup.factories, [type](const Handle<FactoryTake>& take) {
        return take && take->Type() == type && take->CanTake(type);
    });
}

/// One of the stalls running low, in no particular order, for which a factory has goods or the ground has some.
Order Marketer::FindNewOrder(std::vector<Order> list) const {
    // The list is this method's own copy, so shuffling it leaves the caller's order alone.
    Rng().Shuffle(list);
    for (const Order& order : list) {
        if (FactoryCanGive(order.second) || FindOnGround(order.second)) return order;
    }
    // Counts as no order, so the next FindTask asks the market afresh.
    return {0, ResourceType{}};
}

core::DefaultRvSaveData& MarketerSpot::GetSaveData() const {
    return SaveFile::Instance().marketerSaveData();
}

void MarketerSpot::ConstructWorker(ads::IRvWorker* worker) {
    // Gives none for a worker of another kind. GetHideFromActiveExtraCondition then lets the spot
    // hide without asking him.
    _marketer = dynamic_cast<Marketer*>(worker);
    if (_marketer) _marketer->SetSettings(*_setup.settings);
}

bool MarketerSpot::GetShowExtraConditions() const {
    const economy::ResourceStorage* storage = _setup.resourceStorage.Get();
    // A storage that is switched off in the settings, missing or not yet in the scene does not
    // hold the offer back. Otherwise some item in it must exceed the set share.
    if (!_setup.settings->UseResourceStorage || !storage || !storage->Object().IsActive()) return true;
    return storage->HasAnyItemMoreThan(_setup.settings->ResourceStorageFillPercent);
}

/// The storage gauge finds him so.
void MarketerSpot::AfterStart() {
    Shared<ads::MarketerOfferRef>().Set(*this, *this);
}

bool MarketerSpot::GetHideFromActiveExtraCondition() const {
    return !_marketer || _marketer->ReadyToHide();
}

}  // namespace rewarded
