/*
 * Keeps a carrier's goods as one list, bottom first, and derives from it what fits, where each
 * item sits and how many have slots. Items beyond the laid-out count stay in the list, hidden,
 * until RemoveSpaces moves them down into view. BackpackItem runs the flights and edits `_items`
 * directly, so RemoveSpaces has to follow a removal to lay the stack out again. The base capacity,
 * its temporary addition and `_overLimitItems` together set the number of slots.
 */
#include "level/carrying/BackpackController.h"

#include "core/events/Channels.h"
#include "core/save/SaveFile.h"
#include "core/sound/Sounds.h"
#include "engine/render/ParticleEffect.h"
#include "level/carrying/SoftbodySetter.h"

namespace level {
namespace {

/// An item this near to its slot's height is left where it is.
constexpr float kSlotTolerance = 0.05f;
constexpr float kBirdReleasePause = 0.05f;

}  // namespace

BackpackItem* BackpackController::FindTopmost(ResourceType type) const {
    const auto found = std::find_if(_items.rbegin(), _items.rend(), [=](auto& item) { return item->Type() == type; });
    return found == _items.rend() ? nullptr : found->Get();
}

int BackpackController::GetAmount(ResourceType type) const {
    return int(std::count_if(_items.begin(), _items.end(), [=](auto& item) { return item->Type() == type; }));
}

int BackpackController::CountBuildingItems() const {
    int count = 0;
    for (ResourceType type : _setup.buildingItems) count += GetAmount(type);
    return count;
}

bool BackpackController::CanAdd(int amount) const {
    return _endlessCapacityEnabled || Count(_items) + amount <= Capacity();
}

// For the player, a building item is held only against its own quota, a pickable one always fits,
// and other kinds need free capacity, which leaves building items out of the count. With a
// capacity of 10, 8 other goods and 3 building items, 10 + 3 - 11 leaves room for 2.
bool BackpackController::CanAdd(ResourceType type) const {
    if (!IsPlayer() || _endlessCapacityEnabled) return CanAdd();
    if (Contains(_setup.buildingItems, type)) return CountBuildingItems() < _setup.buildingItemsCapacity;
    return Contains(_setup.pickableItems, type) || GetFreeCapacity() > 0;
}

bool BackpackController::CanAddDroppedResource(ResourceType type) const {
    return IsPlayer() || AllowedDroppedResourceTypes.Contains(type);
}

bool BackpackController::CanAddDroppedResource(const BackpackItem& item) const {
    return !_setup.checkSpecificItemToAdd || CurrentSpecificItemToAdd == &item;
}

void BackpackController::OnHeroUpgrade() {
    SaveFile& save = SaveFile::Instance();
    _baseCapacity =
        int(save.xpData.PlayerCapacity) + AtClamped(_setup.capacities, save.GetProgress(_setup.capacityUpgrade));
}

void BackpackController::EnableEndlessCapacity(float dropTakeSpeedMultiplier, int capacityAddition) {
    DropTakeSpeedMultiplier = dropTakeSpeedMultiplier;
    _endlessCapacityEnabled = true;
    _capacityAddition = capacityAddition;
}

void BackpackController::DisableEndlessCapacity() {
    _endlessCapacityEnabled = false;
    DropTakeSpeedMultiplier = 1;
    // Items taken in during the endless mode keep their slots, up to as many as the addition gave:
    // with a base of 10 and an addition of 5, 13 items keep 3 extra slots and 20 keep 5. This has
    // to be read before the addition is cleared.
    if (Count(_items) >= _baseCapacity) _overLimitItems = std::min(Count(_items) - _baseCapacity, _capacityAddition);
    _capacityAddition = 0;
}

void BackpackController::AddItems(ResourceType type, int amount, Vec3 position) {
    StartRoutine(AddItemsRoutine(type, amount, position));
}

void BackpackController::AddItem(ResourceType type, int amount) {
    for (int i = 0; i < amount; ++i) MakeInSlot(type);
}

void BackpackController::RemoveSpaces() {
    // The extra slots shrink with the load and don't grow back here: with a base of 10 and 3
    // extra, 11 items leave 1.
    if (Count(_items) >= _baseCapacity) _overLimitItems = std::min(_overLimitItems, Count(_items) - _baseCapacity);

    for (int i = 0; i < LaidOutCount(); ++i) {
        BackpackItem& item = *_items[i];
        GameObject& object = item.Object();
        object.SetParent(&DownPoint());
        const Vec3 slot = GetBackpackLocalPosition(i);
        if (std::abs(object.LocalPosition().y - slot.y) >= kSlotTolerance) item.SlideTo(slot, Settings().moveTime);
        // This item may have been hidden above the last slot until now.
        if (i + 1 == Capacity()) object.SetActive(true);
        // Items above the base capacity are not saved, so one that sinks into the last base slot
        // is saved now. Save ignores an item already counted.
        if (i + 1 == _baseCapacity) item.Save(*this);
    }
}

void BackpackController::ClearBackpack() {
    // The list is emptied before the first item is destroyed, so nothing that this sets off finds
    // a dying item in it.
    for (const Handle<BackpackItem>& item : std::exchange(_items, {})) {
        if (item) item->Object().Destroy();
    }
}

void BackpackController::ReleaseBirds() {
    _releasingBirds = true;
    StartRoutine(ReleaseBirdsRoutine());
}

void BackpackController::InitSoftBody() {
    if (_setup.softbody) _setup.softbody->Init();
}

Vec3 BackpackController::GetBackpackPosition(int index) const {
    return DownPoint().Position() + DownPoint().Rotation() * GetBackpackLocalPosition(index);
}

// Slots mark the items' centres, so each step up is half of both neighbours' heights: for heights
// 1, 2 and 1, index 2 lies at 1.5 + 1.5 = 3. An index beyond the last slot gets the top slot's
// place.
Vec3 BackpackController::GetBackpackLocalPosition(int index) const {
    if (_items.empty()) return kForward;
    index = std::min(index, Capacity() + _overLimitItems - 1);
    float height = 0;
    for (int i = 1; i <= index; ++i)
        height += (AtClamped(_items, i - 1)->Size().y + AtClamped(_items, i)->Size().y) / 2;
    return {0, height, AtClamped(_items, index)->Size().z / 2};
}

std::optional<float> BackpackController::SeenTop() const {
    const int top = LaidOutCount() - 1;
    if (top < 0 || !DownPoint().IsActive()) return std::nullopt;
    const BackpackItem* item = _items[top].Get();
    return GetBackpackPosition(top).y + (item ? item->Size().y / 2 : 0);
}

void BackpackController::PlayEffect(const BackpackItem& item) {
    if (_setup.takeEffect) _setup.takeEffect->PlayAt(item.Position());
}

void BackpackController::OnFirstFrame() {
    SaveFile& save = SaveFile::Instance();
    if (IsPlayer()) {
        OnHeroUpgrade();
        Shared<HeroUpgradeEvent>().Subscribe(this, &BackpackController::OnHeroUpgrade);
    }
    const auto* load = IsPlayer() ? &save.playerBackpack() : save.workerBackpacks().Find(_setup.saveId);
    if (!IsSaved() || !load) return;
    for (const auto& [type, count] : *load) {
        // Marked instead of passed through Save, which would count it into the load a second time.
        for (int i = 0; i < count; ++i) MakeInSlot(type).MarkAsSaved();
    }
}

void BackpackController::CountSaved(ResourceType type, bool added) const {
    SaveFile& save = SaveFile::Instance();
    if (IsPlayer()) return added ? save.AddToPlayer(type) : save.RemoveFromPlayer(type);
    if (_setup.saveId.empty()) return;
    added ? save.AddToWorker(_setup.saveId, type) : save.RemoveFromWorker(_setup.saveId, type);
}

void BackpackController::OnLateFrame() {
    if (!_setup.softbody || Time::Delta() <= 0) return;
    for (int i = 0; i < LaidOutCount(); ++i) {
        if (!_items[i]->Moving()) _setup.softbody->Sway(*_items[i], Settings());
    }
}

BackpackItem* BackpackController::FindLowestBird() const {
    const auto found = std::find_if(_items.begin(), _items.end(), [](auto& item) { return item->IsBird(); });
    return found == _items.end() ? nullptr : found->Get();
}

BackpackItem& BackpackController::MakeInSlot(ResourceType type) {
    BackpackItem& item = MakeItem(type, kZero);
    _items.emplace_back(item);
    item.RestInSlot(*this);
    // The count includes the new item, which is in the list by now.
    item.Object().SetActive(Count(_items) <= Capacity() + _overLimitItems);
    return item;
}

Routine BackpackController::AddItemsRoutine(ResourceType type, int amount, Vec3 position) {
    for (int n = 1; n <= amount; ++n) {
        MakeItem(type, position).Add(*this);
        co_await NextFrame();
        if (IsPlayer()) Sounds::Play(SoundType::Take, Sounds::RunPitch(n));
    }
}

Routine BackpackController::ReleaseBirdsRoutine() {
    // Searched anew each time, because the stack can change during the pauses.
    while (BackpackItem* bird = FindLowestBird()) {
        bird->Release(kZero);
        RemoveFirst(_items, bird);
        OnItemRemoved.Invoke(bird->Type());
        RemoveSpaces();
        co_await Seconds(kBirdReleasePause);
        co_await NextFrame();
    }
    _releasingBirds = false;
}

}  // namespace level
