/*
 * Keeps a row per resource kind in step with the storage. Additions and removals lead straight to
 * AddOrModify, while the first frame and a storage upgrade reach it through ShowAll.
 */
#include "economy/storage/ResourceStorageUI.h"

#include "core/resources/AllResourcesData.h"
#include "core/save/RanchRecords.h"
#include "core/widgets/StorageItemUI.h"
#include "economy/storage/ResourceStorage.h"

namespace economy {

void ResourceStorageUI::OnCreated() {
    _setup.storage->OnAdded.Subscribe(this, &ResourceStorageUI::AddOrModify);
    _setup.storage->OnRemoved.Subscribe(this, &ResourceStorageUI::AddOrModify);
    _setup.storage->OnStorageUpgraded.Subscribe(this, &ResourceStorageUI::ShowAll);
}

void ResourceStorageUI::ShowAll() {
    for (const StorageItem& entry : ResourceStorage::Items()) AddOrModify(entry);
}

void ResourceStorageUI::AddOrModify(const StorageItem& entry) {
    Handle<StorageItemUI>& row = _rows[entry.ResourceType];
    // Rows are made on first need and kept in the map, so a kind gets its icon and its
    // OnRowDisabled subscription once.
    if (!row) {
        row = Instantiate(_setup.rowTemplate, _setup.holder.Get()).Get<StorageItemUI>();
        row->Object().SetActive(false);
        row->Init(Shared<AllResourcesData>().IconOf(entry.ResourceType));
        row->OnRowDisabled.Subscribe(this, &ResourceStorageUI::ShowIfEmpty);
    }
    row->UpdateMaxStack(_setup.storage->GetMaxStack(entry.ResourceType));
    row->UpdateAmount(entry.Amount);
    // Hides the word but never brings it back; that is left to ShowIfEmpty, which runs when a row
    // reports itself disabled.
    if (entry.Amount > 0) _setup.empty->SetActive(false);
}

void ResourceStorageUI::ShowIfEmpty() {
    _setup.empty->SetActive(!_setup.storage->HasItems());
}

}  // namespace economy
