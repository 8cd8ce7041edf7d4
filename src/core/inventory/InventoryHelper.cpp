/*
 * These methods keep no state of their own: the owned tools are bits of one number in the save
 * file, which is read and changed directly, while the two events live in one shared object.
 */
#include "core/inventory/InventoryHelper.h"

#include "core/save/SaveFile.h"

namespace core {
namespace {

struct InventoryEvents {
    Event<InventoryItemsFlags> picked;
    Event<InventoryItemsFlags> used;
};

}  // namespace

bool InventoryHelper::HasItem(InventoryItemsFlags item) {
    return (int(SaveFile::Instance().playerItems) & int(item)) != 0;
}

int InventoryHelper::ItemsAmount() {
    const auto tools = AllValues<InventoryItemsFlags>();
    // None has no bit, so HasItem denies it and it is not counted.
    return int(std::count_if(tools.begin(), tools.end(), HasItem));
}

InventoryItemsFlags InventoryHelper::LastUsedItem() {
    return SaveFile::Instance().lastUsedItem;
}

void InventoryHelper::PickUpItem(InventoryItemsFlags item) {
    InventoryItemsFlags& owned = SaveFile::Instance().playerItems;
    // The tool is saved before either event fires, so a listener that counts the tools already
    // finds the new one.
    owned = owned | item;
    ItemPicked().Invoke(item);
    OnItemUsed(item);
}

void InventoryHelper::OnItemUsed(InventoryItemsFlags item) {
    SaveFile::Instance().lastUsedItem = item;
    ItemUsed().Invoke(item);
}

Event<InventoryItemsFlags>& InventoryHelper::ItemPicked() {
    return Shared<InventoryEvents>().picked;
}

Event<InventoryItemsFlags>& InventoryHelper::ItemUsed() {
    return Shared<InventoryEvents>().used;
}

}  // namespace core
