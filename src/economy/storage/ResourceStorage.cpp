/*
 * Keeps counts of goods in the save and turns them into carried items and back. MoveToWarehouse
 * sends one item from a carrier's stack to the drop point, and AddItem counts it; Give makes a new
 * item and takes one off the count. GetItemsToTake only plans a mix and changes no count, so the
 * goods must still be handed over. The stock is read from the save at each call, so all instances
 * share it.
 */
#include "economy/storage/ResourceStorage.h"

#include "core/analytics/Analytics.h"
#include "core/events/Channels.h"
#include "core/pops/Pops.h"
#include "core/save/SaveFile.h"
#include "core/tuning/ProductionSettings.h"
#include "engine/physics/Collider.h"
#include "level/carrying/BackpackController.h"
#include "level/plates/UpgradePlate.h"
#include "level/player/PlayerRefSO.h"

namespace economy {
namespace {

StorageSaveData& Stock() {
    return SaveFile::Instance().storageData();
}

// The pointer goes into the saved vector, so it holds only until an entry is added.
template <class Predicate>
StorageItem* FindEntryIf(Predicate matches) {
    const auto found = std::find_if(Stock().Items.begin(), Stock().Items.end(), matches);
    return found == Stock().Items.end() ? nullptr : &*found;
}

StorageItem* FindEntry(ResourceType type) {
    return FindEntryIf([type](const StorageItem& entry) { return entry.ResourceType == type; });
}

}  // namespace

// The base is built first, while setup still has its handles; only then is it moved into _setup.
ResourceStorage::ResourceStorage(Setup setup)
    : Warehouse({.grid = {.firstCube = setup.dropTr}, .maxAmount = 1, .point = setup.point}), _setup(std::move(setup)) {
    for (const ResourceStorageStackItem& row : _setup.settings->StackItems) {
        _allowedResources.push_back(row.ResourceType);
    }
}

const std::vector<StorageItem>& ResourceStorage::Items() {
    return Stock().Items;
}

int ResourceStorage::GetAmount(ResourceType type) const {
    const StorageItem* entry = FindEntry(type);
    return entry ? entry->Amount : 0;
}

int ResourceStorage::GetMaxStack(ResourceType type) const {
    for (const ResourceStorageStackItem& row : _setup.settings->StackItems) {
        if (row.ResourceType != type) continue;
        // The progress count picks the maximum, and a count past the end gets the last one: with
        // {10, 20, 30}, a count of 5 gives 30.
        return AtClamped(row.MaxAmounts, SaveFile::Instance().GetProgress(_setup.storageUpgradeProgress));
    }
    return 0;
}

bool ResourceStorage::HasItems() const {
    return FindEntryIf([](const StorageItem& entry) { return entry.Amount > 0; }) != nullptr;
}

bool ResourceStorage::HasAnyItemMoreThan(float share) const {
    return FindEntryIf([&](const StorageItem& entry) {
        const int max = GetMaxStack(entry.ResourceType);
        // A kind without a maximum is left out, or 0 <= Amount would let it pass at any share.
        // Reaching the share is enough: 20 of 40 passes at 0.5.
        return max > 0 && float(max) * share <= float(entry.Amount);
    });
}

float ResourceStorage::NormalizedFill() const {
    int stored = 0;
    int room = 0;
    for (const StorageItem& entry : Items()) stored += entry.Amount;
    // Kinds that have run out still count as room. With maxima of 20 and 30 and stocks of 10 and
    // 15 the result is 25 / 50 = 0.5.
    for (const ResourceType type : Stock().OpenedItems) room += GetMaxStack(type);
    return room > 0 ? float(stored) / float(room) : 0;
}

bool ResourceStorage::MoveToWarehouse(level::IConsumer& consumer) {
    level::BackpackController& backpack = consumer.Backpack();
    // Searched from the back, so the item added last among the accepted kinds goes first. One call
    // moves one item.
    const auto found = std::find_if(backpack.Items().rbegin(), backpack.Items().rend(),
                                    [this](const auto& item) { return Contains(_allowedResources, item->Type()); });
    if (found == backpack.Items().rend()) return false;

    level::BackpackItem& item = **found;
    // Subscribed before Remove, so the event can't be missed.
    item.OnRemoved.Subscribe(this, &ResourceStorage::AddItem);
    item.Remove(
        backpack,
        {.position = _setup.dropTr->Position(), .rotation = _setup.dropTr->Rotation(), .destroyAtFinish = true});
    backpack.RemoveSpaces();
    OnItemAdded.Invoke();
    return true;
}

// CanTake(type) must hold before the call, as the count is lowered without a look at it.
void ResourceStorage::Give(level::IConsumer& consumer, ResourceType type) {
    level::BackpackItem& item = level::MakeItem(type, _setup.dropTr->Position());
    item.Add(consumer.Backpack());
    item.LastWarehouse = this;
    RemoveItem(type);
    OnItemRemoved.Invoke();
}

ResourceStorage::Mix ResourceStorage::GetItemsToTake(int freeCapacity) {
    Mix mix;
    // HasItems also guarantees an entry for ChooseLead and for the division below.
    if (freeCapacity <= 0 || !HasItems()) return mix;
    const StorageItem& lead = ChooseLead();
    // With room for 10 and 8 of the lead in stock, the lead gets 5 and 5 are left. With room for 1
    // the half is 0, so it is raised to 1.
    int rest = freeCapacity - (mix[lead.ResourceType] = std::min(std::max(1, freeCapacity / 2), lead.Amount));

    const auto spread = [&](auto draw) {
        for (const StorageItem& entry : Items()) {
            if (rest < 1 || &entry == &lead || entry.Amount < 1) continue;
            int& taken = mix[entry.ResourceType];
            const int more = std::min(draw(), entry.Amount - taken);
            taken += more;
            rest -= more;
        }
    };
    // The first pass gives each other stocked kind at least one while room lasts; the second hands
    // out more at random. With 5 left and three entries the share is 1: stocks of 3 and 6 get one
    // each, leaving 3. If the first then draws 2 and the second 1, the mix is 5, 3 and 2. Lower
    // draws leave some room unused.
    const int evenShare = rest / Count(Items());
    spread([&] { return evenShare <= 2 ? 1 : Rng().Range(1, evenShare); });
    spread([&] { return Rng().Range(1, rest + 1); });
    return mix;
}

void ResourceStorage::AddItem(ResourceType type) {
    if (!FindEntry(type)) Stock().Items.push_back({type});
    if (!Contains(Stock().OpenedItems, type)) Stock().OpenedItems.push_back(type);
    // Looked up again, because push_back may have moved the entries.
    StorageItem& entry = *FindEntry(type);
    ++entry.Amount;
    OnAdded.Invoke(entry);
}

void ResourceStorage::RemoveItem(ResourceType type) {
    StorageItem* entry = FindEntry(type);
    if (!entry) return;
    // An entry at 0 stays in the list, which keeps the order of arrival.
    --entry->Amount;
    OnRemoved.Invoke(*entry);
}

void ResourceStorage::Show(bool visible) {
    visible ? DoPopUp(*_setup.canvas) : DoPopDown(*_setup.canvas);
}

void ResourceStorage::ShowUsingCameraFor(float seconds) {
    _setup.camera->SetActive(true);
    Show(true);
    Tween::DelayedCall(*this, seconds, [this] {
        _setup.camera->SetActive(false);
        Show(false);
    });
}

void ResourceStorage::OnAttached() {
    _setup.upgradePlate->OnUpgraded.Subscribe(this, [] {
        Analytics::Design("Build_storage", "Level", SaveFile::Instance().GetLevelIndexAnalytics(), false);
    });
}

void ResourceStorage::OnCreated() {
    PopDownAtOnce(*_setup.canvas);
    Shared<ProgressEvent>().Subscribe(this, [this](const std::string& key) {
        // Listeners only need the news: GetMaxStack reads the progress at each call, so no maximum
        // is stored here.
        if (key == _setup.storageUpgradeProgress) OnStorageUpgraded.Invoke();
    });
}

void ResourceStorage::OnTriggerEnter(Collider& other) {
    if (Shared<level::PlayerRefSO>().IsOn(other.Object())) Show(true);
}

void ResourceStorage::OnTriggerExit(Collider& other) {
    if (Shared<level::PlayerRefSO>().IsOn(other.Object())) Show(false);
}

// Takes the first stocked kind that hasn't led in this round, and starts a new round once enough
// kinds have led. Some entry must have stock. If every stocked kind has already led, the round is
// cleared and a stocked entry other than the first is preferred; when there is none, the first
// must be the one with stock, and it leads again without being noted.
const StorageItem& ResourceStorage::ChooseLead() {
    if (Count(_currentIteration) >= std::min(Count(Items()), Count(_allowedResources))) _currentIteration.clear();
    const StorageItem* lead = FindEntryIf([this](const StorageItem& entry) {
        return entry.Amount > 0 && !Contains(_currentIteration, entry.ResourceType);
    });
    if (!lead) {
        _currentIteration.clear();
        lead = FindEntryIf([](const StorageItem& entry) { return entry.Amount > 0 && &entry != &Items().front(); });
        if (!lead) return Items().front();
    }
    _currentIteration.push_back(lead->ResourceType);
    return *lead;
}

}  // namespace economy
